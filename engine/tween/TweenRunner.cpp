#include "engine/tween/TweenRunner.h"

#include <stdexcept>

namespace engine {

namespace {
TweenRunner* current = nullptr;
}

TweenRunner::TweenRunner() { current = this; }
TweenRunner::~TweenRunner() { current = nullptr; }

TweenRunner& TweenRunner::Current() {
    if (current == nullptr) throw std::logic_error("no TweenRunner: the engine runtime has not been created");
    return *current;
}

void TweenRunner::Tick() {}

}  // namespace engine
