/*
 * Drives scene changes and the life of each component, from Awake through the frame phases to its
 * destruction. Components with a WantsUpdate of true sit in one update list and remember their
 * slot there, so removal can blank the slot at once and close the gaps later. Load and destroy
 * requests are only noted when made; ProcessPendingSceneLoad and RunDeferredDestroys carry them
 * out. Flags on the component record how far it has come, and most are set before the matching
 * callback runs, so a callback that re-enters this code doesn't repeat a step.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// A failing lifecycle step is logged and the frame goes on, as players expect of a game.
template <class Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

World::World(Registry& registry) : registry_(registry) {
    // Room up front, so the lists reach these sizes without allocating during a frame.
    updateList_.reserve(1024);
    pendingStarts_.reserve(256);
    startBatch_.reserve(256);
}

World::~World() {
    // Done here because teardown runs component callbacks and still uses this world's lists.
    UnloadAll();
}

// ---------------------------------------------------------------- scenes

void World::RequestSceneLoad(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    if (unloading_) {
        // A follow-up that runs inside the old scene's destruction must not start a second
        // change; the scene being loaded wins.
        Trace::Line("scene load of " + name + " during an unload ignored");
        return;
    }
    // A second request before the load is processed replaces the first.
    pendingScene_ = name;
}

void World::ProcessPendingSceneLoad() {
    if (pendingScene_.empty()) return;
    // Taken out before any callback runs, so a load requested while the new scene is built or
    // woken is kept for the next call.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();

    // Every object of the old scene gets OnDestroy while all of them still exist; then all are freed.
    if (active_) {
        unloading_ = true;
        std::vector<GameObject*> all;
        for (const auto& obj : active_->objects()) all.push_back(obj.get());
        TearDown(all, true);
        active_.reset();
        unloading_ = false;
    }
    // Entries still queued point into the scene just freed and must not reach RunDeferredDestroys.
    destroyObjects_.clear();
    destroyComponents_.clear();
    CompactUpdateList();

    active_ = std::make_unique<Scene>(name);
    BeginBuild();
    const SceneBuilder build = *registry_.FindScene(name);  // a copy: a builder may list scenes itself
    Guarded([&] { build(); });
    EndBuild();
    Trace::Line("scene loaded " + name);

    // Moved out first, so each callback runs for one load, and one that registers another doesn't
    // change the list being walked.
    auto callbacks = std::move(sceneLoadedCallbacks_);
    sceneLoadedCallbacks_.clear();
    for (auto& cb : callbacks) cb();
}

void World::UnloadAll() {
    if (!active_) return;
    unloading_ = true;
    std::vector<GameObject*> all;
    for (const auto& obj : active_->objects()) all.push_back(obj.get());
    TearDown(all, true);
    active_.reset();
    unloading_ = false;
    pendingScene_.clear();
    updateList_.clear();
    pendingStarts_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
}

// ---------------------------------------------------------------- building

void World::EndBuild() {
    // Builds can nest and only the outermost end wakes anything: at depth 2 the inner call drops
    // it to 1 and returns.
    if (--buildDepth_ > 0) return;
    // Awake for everything built, in creation order, now that every field is set.
    auto built = std::move(builtComponents_);
    builtComponents_.clear();
    for (Component* c : built) {
        // A component skipped because its object is inactive is woken by ObjectActivationChanged
        // once that object becomes active.
        if (c->IsAlive() && !c->IsDestroyRequested() && c->gameObject()->activeInHierarchy()) WakeUp(c);
    }
}

// ---------------------------------------------------------------- lifecycle dispatch

void World::ComponentAdded(Component* c) {
    if (c->WantsUpdate()) {
        c->updateSlot_ = static_cast<int32_t>(updateList_.size());
        updateList_.push_back(c);
    }
    // Outside a build Awake runs right here, before the code that added the component gets control
    // back.
    if (buildDepth_ > 0) {
        builtComponents_.push_back(c);
    } else if (c->gameObject()->activeInHierarchy()) {
        WakeUp(c);
    }
}

void World::WakeUp(Component* c) {
    if (!c->awoken_) {
        // Set before the call, so Awake runs at most once, even if it throws or changes its own
        // object's activation.
        c->awoken_ = true;
        Guarded([&] { c->Awake(); });
    }
    // Tested after Awake, which may itself have disabled or destroyed the component.
    if (c->enabled_ && c->gameObject()->activeInHierarchy() && !c->IsDestroyRequested()) GoLive(c);
}

void World::GoLive(Component* c) {
    // The live flag pairs the callbacks: no second OnEnable without an OnDisable between them.
    if (c->live_) return;
    c->live_ = true;
    Guarded([&] { c->OnEnable(); });
    // Start runs once in a lifetime, so switching a component off and on before it has started
    // must not queue it twice.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c);
    }
}

void World::GoDormant(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    Guarded([&] { c->OnDisable(); });
}

void World::ObjectActivationChanged(GameObject* go) {
    if (buildDepth_ > 0 && !go->components_.empty() && !go->components_.front()->awoken_) return;  // woken at EndBuild
    // Index loop: a lifecycle step may add components to this very object.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (go->activeInHierarchy()) {
            WakeUp(c);
        } else {
            GoDormant(c);
        }
    }
}

void World::EnabledChanged(Component* c) {
    if (!c->awoken_) return;  // woken later with its object
    if (c->isActiveAndEnabled()) {
        GoLive(c);
    } else {
        GoDormant(c);
    }
}

void World::QueueDestroy(GameObject* go) {
    if (go->destroyRequested_) return;
    go->transform()->VisitHierarchy(true, [](GameObject* o) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    });
    destroyObjects_.push_back(go);
}

void World::QueueDestroy(Component* c) {
    // Every world value and hierarchy walk goes through the transform, so it may only go together
    // with its object.
    if (dynamic_cast<Transform*>(c) != nullptr) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject \"" + c->name() + "\" instead");
        return;
    }
    c->destroyRequested_ = true;
    destroyComponents_.push_back(c);
}

// ---------------------------------------------------------------- frame phases

void World::RunPendingStarts() {
    // Components that go live during these Starts land in the other list and wait for the next
    // call; swapping also keeps the capacity of both.
    startBatch_.swap(pendingStarts_);
    for (Component* c : startBatch_) {
        c->startQueued_ = false;
        if (!c->IsAlive() || c->started_ || c->IsDestroyRequested()) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when it goes live
        // Set before Start, so a component whose Start throws still counts as started and gets its
        // updates.
        c->started_ = true;
        Guarded([&] { c->Start(); });
    }
    startBatch_.clear();
}

void World::RunUpdates() { RunStep(&Component::Update); }

void World::RunLateUpdates() { RunStep(&Component::LateUpdate); }

void World::RunStep(void (Component::*step)()) {
    // Index loop: a step may add components (and so grow the list) while we run.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        // Null marks a slot whose component was destroyed. A component added during this step is
        // reached by the loop but skipped, as it has no Start behind it yet.
        if (c == nullptr || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        // Caught for each component, so one that throws doesn't keep the rest from their step.
        try {
            (c->*step)();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void World::RunDeferredDestroys() {
    // OnDestroy may destroy further objects; keep going until nothing is queued.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : components) {
            if (!c->IsAlive()) continue;
            GameObject* owner = c->gameObject();
            if (owner->IsDestroyRequested()) continue;  // goes with its object below
            // OnDisable comes before OnDestroy, and only for a component that is live.
            GoDormant(c);
            if (c->awoken_) Guarded([&] { c->OnDestroy(); });
            c->FireDestroyListeners();
            if (c->updateSlot_ >= 0) {
                // Blanked rather than erased, because erasing would shift later entries away from
                // the slots they remember.
                updateList_[static_cast<size_t>(c->updateSlot_)] = nullptr;
                updateListHasHoles_ = true;
            }
            if (c->startQueued_) {
                pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), c), pendingStarts_.end());
            }
            c->MarkDead();
            // Comes last, when neither list points at the component any more and each Ref to it
            // already tests false.
            owner->RemoveComponent(c);
        }

        auto roots = std::move(destroyObjects_);
        destroyObjects_.clear();
        std::vector<GameObject*> all;
        for (GameObject* root : roots) {
            if (!root->IsAlive()) continue;
            root->transform()->VisitHierarchy(true, [&](GameObject* o) { all.push_back(o); });
        }
        if (!all.empty()) TearDown(all, false);
    }
    CompactUpdateList();
}

// Works in full passes over all objects: first everything is marked and disabled, then OnDestroy
// and the listeners run, then list entries are dropped and objects marked dead. During the second
// pass every object in the group still exists and its Refs still test true, so an OnDestroy may
// use its neighbours.
void World::TearDown(std::vector<GameObject*>& objects, bool wholeScene) {
    for (GameObject* o : objects) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->destroyRequested_ = true;
            GoDormant(c);
        }
        o->destroyRequested_ = true;
    }
    for (GameObject* o : objects) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) Guarded([&] { c->OnDestroy(); });
            c->FireDestroyListeners();
        }
        o->FireDestroyListeners();
    }
    for (GameObject* o : objects) {
        for (auto& c : o->components_) {
            if (c->updateSlot_ >= 0) {
                updateList_[static_cast<size_t>(c->updateSlot_)] = nullptr;
                updateListHasHoles_ = true;
            }
            if (c->startQueued_) {
                pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), c.get()), pendingStarts_.end());
                c->startQueued_ = false;
            }
            c->MarkDead();
        }
        o->MarkDead();
    }
    if (wholeScene) return;  // the scene frees everything at once
    // Detach from the hierarchy (children first, so parents never point at freed children), then free.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* o = *it;
        if (Transform* parent = o->transform()->parent()) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o->transform()), siblings.end());
            o->transform()->parent_ = nullptr;
        }
        o->scene()->Free(o);
    }
}

// Closes the gaps in place and keeps the order: [a, null, b] becomes [a, b], and b's slot changes
// from 2 to 1. It must not run inside RunStep, whose index would then skip entries that moved
// down.
void World::CompactUpdateList() {
    if (!updateListHasHoles_) return;
    size_t out = 0;
    for (Component* c : updateList_) {
        if (c == nullptr) continue;
        c->updateSlot_ = static_cast<int32_t>(out);
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    updateListHasHoles_ = false;
}

}  // namespace engine
