#pragma once
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace detail {
template <class T>
Task<std::shared_ptr<T>> LoadNextFrame(std::string path) {  // by value: the body outlives the call
    co_await Yield();
    co_return Resources::Load<T>(path);
}
}  // namespace detail

// Loads a resource on a later frame (the next frame's Tick) and ends with what Resources::Load<T>
// gives: the resource, or null when the path holds none.
template <class T>
Task<std::shared_ptr<T>> LoadAsync(const std::string& path) {
    return detail::LoadNextFrame<T>(path);
}

}  // namespace engine
