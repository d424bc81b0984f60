#include "engine/tasks/FrameScheduler.h"

#include <stdexcept>

namespace engine {

namespace {
FrameScheduler* current = nullptr;
}

FrameScheduler::FrameScheduler() { current = this; }
FrameScheduler::~FrameScheduler() { current = nullptr; }

FrameScheduler& FrameScheduler::Current() {
    if (current == nullptr) throw std::logic_error("no FrameScheduler: the engine runtime has not been created");
    return *current;
}

void FrameScheduler::Tick() {}

}  // namespace engine
