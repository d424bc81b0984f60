/*
 * Builds game objects inside a scene, attaches and frees their components, and spreads activation
 * down the hierarchy. Create hands the object to its scene and then parents it; Attach links a
 * component to its object before telling the world. Attach, RemoveComponent and the destructor
 * together keep the scene's drawnComponents_ in step with the components that answer true to
 * DrawnInFrame.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    if (transform == nullptr) throw std::invalid_argument("GameObject \"" + name + "\": needs a transform to be placed by");
    // A parent decides the scene; the active scene matters only for a root object.
    Scene* scene = parent != nullptr ? parent->gameObject()->scene() : World::Current().activeScene();
    if (scene == nullptr) throw std::logic_error("GameObject \"" + name + "\": no scene is loaded to create it in");
    GameObject* go = scene->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene, std::move(transform))));
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    return go;
}

GameObject::GameObject(std::string name, Scene* scene, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), scene_(scene) {
    // Saved before the move empties the pointer; attaching it here makes the transform the first
    // component.
    transform_ = transform.get();
    Attach(std::move(transform));
}

GameObject::~GameObject() {
    // Members are destroyed after this body, so the components can still be asked; the scene must
    // still exist too.
    for (const auto& c : components_)
        if (c->DrawnInFrame()) --scene_->drawnComponents_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (raw->DrawnInFrame()) ++scene_->drawnComponents_;
    World::Current().ComponentAdded(raw);
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Counted off first, since erase frees the component.
    if (component->DrawnInFrame()) --scene_->drawnComponents_;
    components_.erase(it);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root is treated as having an active parent.
    RefreshActiveInHierarchy(parent == nullptr || parent->gameObject()->activeInHierarchy());
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        World::Current().ObjectActivationChanged(this);
    }
    // Children receive the combined value: under an active parent, a child whose own flag is false
    // stays inactive.
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::RequestDestroy() { World::Current().QueueDestroy(this); }

}  // namespace engine
