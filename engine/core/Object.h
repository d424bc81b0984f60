#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
// Shared between an object and every Ref to it; outlives the object.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene and can be destroyed (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the object has been destroyed (freed); a Ref to it tests false from then on.
    bool IsAlive() const { return life_->alive; }
    // True from the moment Destroy was called (or its scene began to unload).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // Unique among the objects of one runtime.
    int64_t GetInstanceID() const { return id_; }

    // Marks a game object (with its children) or a single component for destruction at the
    // end of the current frame's update phase. Null and already-marked objects are ignored.
    static void Destroy(Object* obj);

    // Runs fn when the object is destroyed (after OnDestroy, before it is freed).
    // Returns a key for RemoveDestroyListener.
    uint64_t AddDestroyListener(std::function<void()> fn);
    void RemoveDestroyListener(uint64_t key);

    const std::shared_ptr<detail::Life>& life() const { return life_; }

protected:
    virtual void RequestDestroy() = 0;
    // Called by the lifecycle when the object is torn down: fires the destroy listeners once.
    void FireDestroyListeners();
    void MarkDead() { life_->alive = false; }
    bool destroyRequested_ = false;

private:
    // The running runtime's next instance id, counted on (the runtime defines this); throws
    // when there is none.
    static int64_t& NextInstanceId();

    std::shared_ptr<detail::Life> life_;
    int64_t id_;
    std::vector<std::pair<uint64_t, std::function<void()>>> destroyListeners_;
    uint64_t nextListenerKey_ = 1;
};

}  // namespace engine
