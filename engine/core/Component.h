#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a game object. The engine calls the lifecycle steps:
//   Awake      once, when its object is first active (for a scene or a template: after the whole
//              hierarchy is built, so every field set by the builder is in place);
//   OnEnable / OnDisable  on every change of "active and enabled";
//   Start      once, before its first Update;
//   Update, LateUpdate    every frame while active and enabled;
//   OnDestroy  once, when destroyed (only if it had woken).
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Only game objects carry the per-frame Update; plain data components (transforms, interface
    // elements) say false here so the frame loop never visits them.
    virtual bool WantsUpdate() const { return true; }
    // What a renderer gathers for a frame (cameras, renderers, lights, canvases, volumes) says
    // true, so that a scene holding none of them is not walked every frame.
    virtual bool DrawnInFrame() const { return false; }

private:
    void RequestDestroy() override;

    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called and not yet OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    int32_t updateSlot_ = -1;  // index in the world's update list, -1 when not listed
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
