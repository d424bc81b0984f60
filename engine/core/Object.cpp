/*
 * Gives each object an id and a shared life record, and runs its destroy listeners.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<detail::Life>()), id_(NextInstanceId()++) {}

Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj) {
    if (obj == nullptr || obj->destroyRequested_ || !obj->IsAlive()) return;
    obj->RequestDestroy();
}

uint64_t Object::AddDestroyListener(std::function<void()> fn) {
    const uint64_t key = nextListenerKey_++;
    destroyListeners_.emplace_back(key, std::move(fn));
    return key;
}

void Object::RemoveDestroyListener(uint64_t key) {
    for (auto& entry : destroyListeners_) {
        // Emptied in place, not erased; the firing loop skips such entries.
        if (entry.first == key) entry.second = nullptr;
    }
}

void Object::FireDestroyListeners() {
    // Listeners may add or remove listeners while we run; take the list first.
    auto listeners = std::move(destroyListeners_);
    // A moved-from vector has no promised content, hence the clear; listeners added during the
    // loop land here and are not run by it.
    destroyListeners_.clear();
    for (auto& entry : listeners) {
        if (entry.second) entry.second();
    }
}

}  // namespace engine
