#pragma once
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TweenCore;
}

// Advances every running tween by the scaled frame time, once per frame after the update phase.
// A tween does not move in the frame it was started in (like a delay started then), so a 3 s fade
// and a 3 s delay started together end in the same frame.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Current();  // the running runtime's (the runtime defines this)
    void Tick();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    size_t runningCount() const;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
