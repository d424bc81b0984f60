/*
 * Keeps the parent and child links of the hierarchy and derives world values from the local ones
 * by walking up through the parents on each call. Nothing is cached, so a changed local value or
 * parent shows in the next read. A transform without a parent is listed in its scene's roots
 * instead, and re-parenting moves it between the two kinds of list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children_) {
        if (child->gameObject()->name() == childName) return child;
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Leaves the sibling order alone when the parent stays the same.
    if (newParent == parent_) return;
    for (Transform* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the links change, since both values depend on the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    Scene* scene = gameObject()->scene();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        scene->RemoveRoot(this);
    }
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        scene->AddRoot(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // The new parent may be inactive, or the old one may have been; a root counts as having an
    // active parent.
    gameObject()->RefreshActiveInHierarchy(parent_ == nullptr || parent_->gameObject()->activeInHierarchy());
}

void Transform::SetAsLastSibling() {
    auto& siblings = parent_ != nullptr ? parent_->children_ : gameObject()->scene()->roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Applied from right to left: scale, rotate, then move. With scale 2, no rotation and
    // localPosition x = 5, a local point at x = 1 lands at x = 7.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    if (parent_ == nullptr) return localPosition;
    return Vector3(parent_->localToWorldMatrix() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const Vector3& world) {
    if (parent_ == nullptr) {
        localPosition = world;
    } else {
        // Undoes the parent's whole matrix: under a parent at x = 10 with scale 2, world x = 14
        // becomes local x = 2.
        localPosition = Vector3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(world, 1.0f));
    }
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ != nullptr ? glm::inverse(parent_->rotation()) * world : world;
}

void Transform::Rotate(const Vector3& e) {
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from piling up over many calls.
    localRotation = glm::normalize(localRotation * quat::Euler(e.x, e.y, e.z));
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale : localScale;
}

void Transform::VisitHierarchy(bool includeInactive, const std::function<void(GameObject*)>& visit) const {
    GameObject* go = gameObject();
    if (!includeInactive && !go->activeInHierarchy()) return;
    visit(go);
    for (Transform* child : children_) child->VisitHierarchy(includeInactive, visit);
}

}  // namespace engine
