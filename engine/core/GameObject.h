#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

// A node of a scene: a name, an active flag, a render layer and a list of components, the first of
// which is always its Transform. Owned by its scene; refer to it through Ref<GameObject>.
class GameObject final : public Object {
public:
    // Creates an active object in the active scene (or under parent, in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Same, placed by the given transform (the interface makes its elements with a RectTransform:
    // see CreateUIObject).
    static GameObject* Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // First component of type T on this object (enabled or not), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // This object, then its descendants in hierarchy order; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    GameObject(std::string name, Scene* scene, std::unique_ptr<Transform> transform);
    void RequestDestroy() override;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    void RemoveComponent(Component* component);  // frees it

    friend class Scene;
    friend class Transform;
    friend class World;
    std::string name_;
    Scene* scene_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"  // completes the templates above
