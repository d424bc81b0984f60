#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class FrameScheduler;

namespace detail {

// A coroutine waiting for the frame loop (a delay, a wait-until, a yield). Lives in the waiting
// coroutine's frame; the scheduler only points at it.
struct FrameWait {
    std::coroutine_handle<> handle;
    const std::function<bool()>* predicate = nullptr;  // wait-until only
    std::exception_ptr error;                          // a predicate that threw
    FrameScheduler* scheduler = nullptr;               // null once the scheduler has gone
    int32_t slot = -1;                                 // index in the scheduler's list, -1 when not listed
};

enum class WaitKind : uint8_t { Delay, Until, NextFrame };

// A callback run once per Tick (every-frame streams, intervals) until it is switched off.
struct FrameCallback {
    std::function<void()> fn;
    bool active = true;
};

// A coroutine frame that no Task owns any more. It frees itself when it ends; the scheduler frees
// whatever is still suspended when it shuts down.
struct OrphanFrame {
    std::coroutine_handle<> frame;
    OrphanFrame* prevOrphan = nullptr;
    OrphanFrame* nextOrphan = nullptr;
    FrameScheduler* adopter = nullptr;
};

}  // namespace detail

// Resumes what waits on the frame loop (delays, wait-untils, yields, intervals, every-frame
// streams) once per frame in the update phase.
class FrameScheduler {
public:
    FrameScheduler();
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // The running runtime's scheduler (the runtime defines these); TryCurrent: null without one.
    static FrameScheduler& Current();
    static FrameScheduler* TryCurrent();

    // Every-frame callbacks first (in subscription order), then the task waits.
    void Tick();

    // --- task waits. A wait added during frame N is first looked at in the Tick of frame N+1.
    //     Delay: resumes once the scaled time of the later frames adds up to `seconds`.
    //     Until: resumes in the first Tick whose test of the predicate is true.
    //     NextFrame: resumes in the next frame's Tick.
    void AddWait(detail::FrameWait* wait, detail::WaitKind kind, double seconds = 0.0);
    void RemoveWait(detail::FrameWait* wait);
    size_t pendingWaitCount() const;

    // --- every-frame callbacks; switched off by clearing `active`, dropped at the next Tick.
    void AddEveryFrame(std::shared_ptr<detail::FrameCallback> callback);

    // --- frames nobody owns (see OrphanFrame).
    void Adopt(detail::OrphanFrame* frame);
    void Release(detail::OrphanFrame* frame);
    size_t orphanCount() const { return orphanCount_; }

private:
    struct WaitSlot {
        detail::FrameWait* wait;  // null: removed, compacted at the end of the Tick
        double remaining;         // Delay: scaled seconds still to wait
        int64_t startFrame;
        detail::WaitKind kind;
    };
    void RunEveryFrame();
    void RunWaits();
    void CompactWaits();

    std::vector<WaitSlot> waits_;
    bool waitHoles_ = false;
    std::vector<std::shared_ptr<detail::FrameCallback>> everyFrame_;
    detail::OrphanFrame* orphans_ = nullptr;
    size_t orphanCount_ = 0;
};

}  // namespace engine
