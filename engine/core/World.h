#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// The loaded scenes and the dispatch of component lifecycle steps. One per runtime; reached
// through World::Current() by the engine's static facades (SceneManager, Object::Destroy, ...).
// Current() and HasCurrent() are the running runtime's (the runtime defines them).
class World {
public:
    // Scenes are built from the registry's builders.
    explicit World(Registry& registry);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- scenes ---
    Registry& registry() { return registry_; }
    bool HasScene(const std::string& name) const { return registry_.FindScene(name) != nullptr; }
    // Asks for a scene change at the end of this frame; a later request replaces an earlier one.
    // Throws std::invalid_argument naming the scene when no such scene is registered.
    void RequestSceneLoad(const std::string& name);
    bool SceneLoadPending() const { return !pendingScene_.empty(); }
    // Performs a pending scene change now (frame loop, and start-up for the first scene).
    void ProcessPendingSceneLoad();
    Scene* activeScene() const { return active_.get(); }
    // Runs fn after the next scene change has completed (used by awaitable loads).
    void OnNextSceneLoaded(std::function<void()> fn) { sceneLoadedCallbacks_.push_back(std::move(fn)); }

    // --- building scenes and templates: lifecycle steps wait until the outermost build ends ---
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // --- lifecycle dispatch (called by GameObject / Component) ---
    void ComponentAdded(Component* c);
    void ObjectActivationChanged(GameObject* go);  // go's activeInHierarchy just changed
    void EnabledChanged(Component* c);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);

    // --- frame phases ---
    void RunPendingStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDeferredDestroys();

    // Tears down every scene (OnDestroy for everything), as at shutdown.
    void UnloadAll();

    template <class T>
    T* FindObjectOfType() const;
    size_t updateListSize() const { return updateList_.size(); }

private:
    void WakeUp(Component* c);     // Awake if not yet, then OnEnable/Start queue if enabled
    void GoLive(Component* c);
    void GoDormant(Component* c);
    void TearDown(std::vector<GameObject*>& objects, bool wholeScene);  // OnDisable/OnDestroy/listeners, then free
    void CompactUpdateList();
    void RunStep(void (Component::*step)());  // Update or LateUpdate over the update list

    Registry& registry_;
    std::unique_ptr<Scene> active_;
    std::string pendingScene_;
    bool unloading_ = false;
    std::vector<std::function<void()>> sceneLoadedCallbacks_;

    int buildDepth_ = 0;
    std::vector<Component*> builtComponents_;  // created during the current build, in order

    std::vector<Component*> updateList_;  // null slots are compacted after destroys
    bool updateListHasHoles_ = false;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startBatch_;  // reused every frame, so starting allocates nothing
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

template <class T>
T* engine::World::FindObjectOfType() const {
    if (!active_) return nullptr;
    for (const auto& obj : active_->objects()) {
        if (!obj->IsAlive() || !obj->activeInHierarchy()) continue;
        if (T* t = obj->template GetComponent<T>()) return t;
    }
    return nullptr;
}
