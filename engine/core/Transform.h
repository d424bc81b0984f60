#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
// World values are computed on demand; the hierarchies here are small.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Children in hierarchy order.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    Transform* Find(const std::string& childName) const;  // direct child by name, or null

    // worldPositionStays keeps the world placement; false keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void SetAsLastSibling();

    Vector3 localPosition = Vector3(0.0f);
    Quaternion localRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    Vector3 localScale = Vector3(1.0f);

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 lossyScale() const;

    // Turns by Euler angles in degrees about the object's own axes (z, then x, then y).
    void Rotate(const Vector3& eulerDegrees);

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;

    // Visits this object and its descendants in hierarchy order; inactive ones (and what is below
    // them) are skipped unless includeInactive.
    void VisitHierarchy(bool includeInactive, const std::function<void(GameObject*)>& visit) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine

// GameObject's hierarchy searches need the complete Transform.

template <class T>
T* engine::GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> engine::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    transform_->VisitHierarchy(includeInactive, [&](GameObject* go) {
        for (const auto& c : go->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    });
    return out;
}
