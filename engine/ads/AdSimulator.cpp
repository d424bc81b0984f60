/*
 * Requests are only queued; a worker thread carries them out when SyncTo asks. SyncTo stores the
 * clock, takes a numbered ticket and blocks until Run has replayed the queue and raised what is
 * due. Loading and presenting put later events in schedule_, which RaiseDue plays in time order
 * through the sink. The worker holds the one mutex while it calls the sink, so the sink must not
 * call back into the simulator.
 */
#include "engine/ads/AdSimulator.h"

#include <algorithm>
#include <utility>

namespace engine {

AdSimulator::AdSimulator(Sink sink) : sink_(std::move(sink)) {
    commands_.reserve(16);
    schedule_.reserve(16);
    thread_ = std::thread([this] { Run(); });
}

AdSimulator::~AdSimulator() {
    {
        // The flag changes under the lock so that the worker cannot check it, miss the
        // notification and sleep for good. Requests still queued are dropped.
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void AdSimulator::Push(Command command) {
    const std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back(command);
}

void AdSimulator::Load(int32_t adId, AdKind kind, AdOutcome outcome, double now) {
    Push({CommandKind::Load, adId, kind, outcome, now});
}
// The kind and outcome are fillers here; TakeCommand reads them for Load alone.
void AdSimulator::Show(int32_t adId, double now) { Push({CommandKind::Show, adId, AdKind::Rewarded, AdOutcome::Fill, now}); }
void AdSimulator::Close(int32_t adId, double now) {
    Push({CommandKind::Close, adId, AdKind::Rewarded, AdOutcome::Fill, now});
}
void AdSimulator::Destroy(int32_t adId, double now) {
    Push({CommandKind::Destroy, adId, AdKind::Rewarded, AdOutcome::Fill, now});
}

void AdSimulator::SyncTo(double now) {
    std::unique_lock<std::mutex> lock(mutex_);
    clock_ = now;
    if (commands_.empty() && !SomethingDue(now)) return;
    // With syncRequested_ at 4 the ticket is 5, and the wait ends once the worker has copied 5
    // into syncDone_. Comparing counters makes early or spurious wake-ups harmless.
    const uint64_t ticket = ++syncRequested_;
    wake_.notify_one();
    synced_.wait(lock, [&] { return syncDone_ >= ticket; });
}

bool AdSimulator::SomethingDue(double now) const {
    return std::any_of(schedule_.begin(), schedule_.end(), [now](const Scheduled& s) { return s.due <= now; });
}

void AdSimulator::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || syncRequested_ > syncDone_; });
        if (stop_) return;
        const uint64_t ticket = syncRequested_;
        // Requests first, in order: each was made before anything due after its time.
        for (size_t i = 0; i < commands_.size(); ++i) {
            const Command command = commands_[i];
            // This matters when one sync covers a long stretch: a load at 1.0 is due at 1.5, so a
            // show at 2.0 in the same batch finds the ad loaded.
            RaiseDue(command.time);
            TakeCommand(command);
        }
        commands_.clear();
        RaiseDue(clock_);
        syncDone_ = ticket;
        synced_.notify_all();
    }
}

void AdSimulator::TakeCommand(const Command& command) {
    const int32_t id = command.adId;
    switch (command.what) {
        case CommandKind::Load: {
            ads_[id] = AdState{command.kind, command.outcome, false};
            // Only NoFill fails at this stage; FailShow and CloseEarly load normally and take
            // effect in Present.
            Schedule(command.time + kLoadSeconds, id,
                     command.outcome == AdOutcome::NoFill ? AdEvent::FailedToLoad : AdEvent::Loaded);
            break;
        }
        case CommandKind::Show: {
            const auto it = ads_.find(id);
            if (it == ads_.end()) return;  // destroyed: says nothing more
            if (!it->second.loaded) return Raise(id, AdEvent::FailedToShow, "the ad has not loaded");
            if (onScreen_ == id || std::find(waitingToShow_.begin(), waitingToShow_.end(), id) != waitingToShow_.end())
                return;  // shown already
            // A negative onScreen_ means a free screen, so ad ids must not be negative.
            if (onScreen_ < 0) return Present(id, command.time);
            waitingToShow_.push_back(id);
            break;
        }
        case CommandKind::Close: {
            if (onScreen_ != id) return;
            // Drops the pending reward and automatic close: a rewarded ad opened at 10 and closed
            // at 12 raises neither at 15.
            Unschedule(id);
            Raise(id, AdEvent::Closed);
            FreeScreen(command.time);
            break;
        }
        case CommandKind::Destroy: {
            ads_.erase(id);
            Unschedule(id);
            // Present looks ids up with at(), which throws for an unknown one, so a destroyed ad
            // must leave the queue before the screen is freed.
            waitingToShow_.erase(std::remove(waitingToShow_.begin(), waitingToShow_.end(), id), waitingToShow_.end());
            if (onScreen_ == id) FreeScreen(command.time);
            break;
        }
    }
}

void AdSimulator::RaiseDue(double now) {
    for (;;) {
        // Searched anew on each pass, because FreeScreen can add entries that are already due
        // themselves.
        auto next = std::min_element(schedule_.begin(), schedule_.end(), [](const Scheduled& a, const Scheduled& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == schedule_.end() || next->due > now) return;
        const Scheduled due = *next;
        schedule_.erase(next);
        const auto it = ads_.find(due.adId);
        if (it == ads_.end()) continue;
        switch (due.event) {
            case AdEvent::Loaded:
                it->second.loaded = true;
                Raise(due.adId, due.event);
                break;
            case AdEvent::FailedToLoad:
                Raise(due.adId, due.event, "no fill");
                break;
            case AdEvent::Closed:
                Raise(due.adId, due.event);
                // The next ad starts at the moment of closing, not at the sync's time: after a
                // close at 13, a waiting interstitial is due to close at 16 even if the clock has
                // jumped to 20.
                FreeScreen(due.due);
                break;
            default:
                Raise(due.adId, due.event);
                break;
        }
    }
}

void AdSimulator::Present(int32_t adId, double now) {
    const AdState& ad = ads_.at(adId);
    if (ad.outcome == AdOutcome::FailShow) return Raise(adId, AdEvent::FailedToShow, "the ad could not be shown");
    onScreen_ = adId;
    Raise(adId, AdEvent::Opening);
    if (ad.outcome == AdOutcome::CloseEarly) {
        Schedule(now + kCloseEarlySeconds, adId, AdEvent::Closed);
    } else if (ad.kind == AdKind::Rewarded) {
        // Watched to the end: the reward, then the ad closes by itself.
        Schedule(now + kRewardedSeconds, adId, AdEvent::Reward);
        // Due together with the reward; its higher order number puts it second.
        Schedule(now + kRewardedSeconds, adId, AdEvent::Closed);
    } else {
        Schedule(now + kInterstitialSeconds, adId, AdEvent::Closed);
    }
}

void AdSimulator::FreeScreen(double now) {
    onScreen_ = -1;
    // The next waiting ad takes the screen; one that fails to show makes way for the one after it.
    while (onScreen_ < 0 && !waitingToShow_.empty()) {
        const int32_t next = waitingToShow_.front();
        waitingToShow_.pop_front();
        Present(next, now);
    }
}

void AdSimulator::Schedule(double due, int32_t adId, AdEvent event) {
    schedule_.push_back({due, nextOrder_++, adId, event});
}

void AdSimulator::Unschedule(int32_t adId) {
    schedule_.erase(std::remove_if(schedule_.begin(), schedule_.end(), [adId](const Scheduled& s) { return s.adId == adId; }),
                    schedule_.end());
}

void AdSimulator::Raise(int32_t adId, AdEvent event, std::string message) {
    const auto it = ads_.find(adId);
    if (it == ads_.end()) return;
    sink_(Raised{adId, it->second.kind, event, std::move(message)});
}

}  // namespace engine
