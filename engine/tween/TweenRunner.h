#pragma once

namespace engine {

// Advances every running tween by the scaled frame time, once per frame after the update phase.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Current();
    void Tick();
};

}  // namespace engine
