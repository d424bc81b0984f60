#include "engine/tasks/FrameScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tasks/TimeSlack.h"

namespace engine {

FrameScheduler::FrameScheduler() {
    waits_.reserve(256);
    everyFrame_.reserve(64);
}

FrameScheduler::~FrameScheduler() {
    // Whatever is still suspended waits for something that will not come now. Destroying a frame
    // unhooks its waits and may orphan the tasks it awaited, which join the list and go too.
    while (orphans_ != nullptr) {
        detail::OrphanFrame* frame = orphans_;
        Release(frame);
        frame->frame.destroy();
    }
    // Waits of frames that someone outside the runtime still owns: forget us.
    for (WaitSlot& slot : waits_) {
        if (slot.wait == nullptr) continue;
        slot.wait->scheduler = nullptr;
        slot.wait->slot = -1;
    }
    waits_.clear();
    everyFrame_.clear();
}

void FrameScheduler::Tick() {
    RunEveryFrame();
    RunWaits();
}

void FrameScheduler::RunEveryFrame() {
    // Only what was subscribed before this Tick runs now; index loop, since callbacks may subscribe.
    const size_t count = everyFrame_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::FrameCallback* callback = everyFrame_[i].get();
        if (!callback->active) continue;
        try {
            callback->fn();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    std::erase_if(everyFrame_, [](const auto& callback) { return !callback->active; });
}

void FrameScheduler::RunWaits() {
    const int64_t frame = Time::frameCount;
    const double delta = Time::deltaTime;
    // Waits added while we run (by the tasks we resume) start counting next frame.
    const size_t count = waits_.size();
    for (size_t i = 0; i < count; ++i) {
        WaitSlot& slot = waits_[i];  // not used after a resume: resuming may grow the list
        if (slot.wait == nullptr || slot.startFrame == frame) continue;
        bool ready = false;
        switch (slot.kind) {
            case detail::WaitKind::Delay:
                slot.remaining -= delta;
                ready = slot.remaining <= kTimeSlack;
                break;
            case detail::WaitKind::NextFrame:
                ready = true;
                break;
            case detail::WaitKind::Until:
                try {
                    ready = (*slot.wait->predicate)();
                } catch (...) {
                    slot.wait->error = std::current_exception();
                    ready = true;
                }
                break;
        }
        if (!ready) continue;
        detail::FrameWait* wait = slot.wait;
        slot.wait = nullptr;
        wait->slot = -1;
        waitHoles_ = true;
        wait->handle.resume();
    }
    CompactWaits();
}

void FrameScheduler::CompactWaits() {
    if (!waitHoles_) return;
    size_t out = 0;
    for (const WaitSlot& slot : waits_) {
        if (slot.wait == nullptr) continue;
        slot.wait->slot = static_cast<int32_t>(out);
        waits_[out++] = slot;
    }
    waits_.resize(out);
    waitHoles_ = false;
}

void FrameScheduler::AddWait(detail::FrameWait* wait, detail::WaitKind kind, double seconds) {
    wait->scheduler = this;
    wait->slot = static_cast<int32_t>(waits_.size());
    waits_.push_back(WaitSlot{wait, seconds, Time::frameCount, kind});
}

void FrameScheduler::RemoveWait(detail::FrameWait* wait) {
    if (wait->scheduler != this || wait->slot < 0) return;
    waits_[static_cast<size_t>(wait->slot)].wait = nullptr;
    wait->slot = -1;
    waitHoles_ = true;
}

size_t FrameScheduler::pendingWaitCount() const {
    return static_cast<size_t>(std::count_if(waits_.begin(), waits_.end(), [](const WaitSlot& s) { return s.wait != nullptr; }));
}

void FrameScheduler::AddEveryFrame(std::shared_ptr<detail::FrameCallback> callback) {
    everyFrame_.push_back(std::move(callback));
}

void FrameScheduler::Adopt(detail::OrphanFrame* frame) {
    if (frame->adopter != nullptr) return;
    frame->adopter = this;
    frame->prevOrphan = nullptr;
    frame->nextOrphan = orphans_;
    if (orphans_ != nullptr) orphans_->prevOrphan = frame;
    orphans_ = frame;
    ++orphanCount_;
}

void FrameScheduler::Release(detail::OrphanFrame* frame) {
    if (frame->adopter != this) return;
    if (frame->prevOrphan != nullptr) frame->prevOrphan->nextOrphan = frame->nextOrphan;
    if (frame->nextOrphan != nullptr) frame->nextOrphan->prevOrphan = frame->prevOrphan;
    if (orphans_ == frame) orphans_ = frame->nextOrphan;
    frame->prevOrphan = frame->nextOrphan = nullptr;
    frame->adopter = nullptr;
    --orphanCount_;
}

}  // namespace engine
