#pragma once

namespace engine {

// Resumes what waits on the frame loop (delays, wait-untils, yields, intervals, every-frame
// streams) once per frame in the update phase.
class FrameScheduler {
public:
    FrameScheduler();
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    static FrameScheduler& Current();
    void Tick();
};

}  // namespace engine
