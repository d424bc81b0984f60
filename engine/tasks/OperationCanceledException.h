#pragma once
#include <exception>

namespace engine {

// Thrown into a task at the wait that was cancelled (a cancelled token, a cancelled completion
// source, a tween killed before its end). A forgotten task that ends with it ends quietly.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace engine
