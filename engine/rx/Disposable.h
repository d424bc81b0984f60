#pragma once
#include <functional>
#include <utility>

namespace engine {

class Object;

// Ends a subscription when it goes out of scope, at Dispose, or with an object (AddTo).
// Move-only. Dropping it on the floor ends the subscription at once, hence [[nodiscard]].
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    Disposable(Disposable&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, nullptr);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    // Ends the subscription; a second call does nothing.
    void Dispose() {
        if (auto fn = std::exchange(dispose_, nullptr)) fn();
    }
    bool IsDisposed() const { return !dispose_; }

    // Hands the subscription to `owner`: it ends when owner (a component or a game object) is
    // destroyed, or at once when owner is already gone. Throws std::invalid_argument for null.
    void AddTo(Object* owner);

private:
    std::function<void()> dispose_;
};

}  // namespace engine
