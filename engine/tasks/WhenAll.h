#pragma once
#include <exception>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

// Ends when every task has ended. The tasks are already running (they started at their calls),
// so this waits for the slowest. When some failed, the first failure in argument order is
// rethrown, after all of them have ended.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>
    requires(std::is_same_v<Tasks, Task<>> && ...)
Task<> WhenAll(Task<> first, Tasks... rest) {
    std::vector<Task<>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

namespace detail {

template <class T>
Task<> AwaitInto(Task<T> task, std::optional<T>* out) {
    out->emplace(co_await task);  // out lives in the WhenAll frame, which outlives this task
}

template <class... Ts, size_t... I>
std::vector<Task<>> AwaitEachInto(std::tuple<std::optional<Ts>...>& results, std::index_sequence<I...>,
                                  Task<Ts>&&... tasks) {
    std::vector<Task<>> parts;
    parts.reserve(sizeof...(Ts));
    (parts.push_back(AwaitInto(std::move(tasks), &std::get<I>(results))), ...);
    return parts;
}

template <class... Ts, size_t... I>
std::tuple<Ts...> TakeAll(std::tuple<std::optional<Ts>...>& results, std::index_sequence<I...>) {
    return std::tuple<Ts...>(std::move(*std::get<I>(results))...);
}

}  // namespace detail

// The same over tasks with results: gives every result, in argument order.
template <class... Ts>
    requires(sizeof...(Ts) > 0 && (!std::is_void_v<Ts> && ...))
Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
    std::tuple<std::optional<Ts>...> results;
    co_await WhenAll(detail::AwaitEachInto(results, std::index_sequence_for<Ts...>{}, std::move(tasks)...));
    co_return detail::TakeAll(results, std::index_sequence_for<Ts...>{});
}

}  // namespace engine
