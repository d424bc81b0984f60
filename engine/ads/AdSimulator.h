#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdKind.h"
#include "engine/ads/AdOutcome.h"

namespace engine {

// The stand-in for the advertising network: on a thread of its own it decides when each ad loads,
// opens, pays its reward and closes, and raises those events through its sink. Its delays count on
// the clock the frame loop hands it (SyncTo), never the wall clock, so a run at full speed gives the
// same events in the same frames as a run in real time. One ad is on screen at a time; a show while
// another ad is on screen waits behind it. Events of a destroyed ad are never raised.
class AdSimulator {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr double kCloseEarlySeconds = 1.0;

    struct Raised {
        int32_t adId = 0;
        AdKind kind = AdKind::Rewarded;
        AdEvent event = AdEvent::Loaded;
        std::string message;  // the failures' reason
    };
    // Called on the simulator's own thread, in the order the events happen.
    using Sink = std::function<void(Raised)>;

    explicit AdSimulator(Sink sink);
    ~AdSimulator();  // stops the thread; nothing more is raised
    AdSimulator(const AdSimulator&) = delete;
    AdSimulator& operator=(const AdSimulator&) = delete;

    // Requests, from the frame loop; `now` is the clock's time of the request. They are taken in at
    // the next SyncTo, before any event due after `now`.
    void Load(int32_t adId, AdKind kind, AdOutcome outcome, double now);
    void Show(int32_t adId, double now);
    void Close(int32_t adId, double now);  // the player closed it: no reward
    void Destroy(int32_t adId, double now);

    // Moves the clock to `now` and returns once every request made so far has been taken in and
    // every event due by `now` has gone to the sink. Cheap when nothing is due.
    void SyncTo(double now);

private:
    enum class CommandKind : uint8_t { Load, Show, Close, Destroy };
    struct Command {
        CommandKind what;
        int32_t adId;
        AdKind kind;
        AdOutcome outcome;
        double time;
    };
    struct AdState {
        AdKind kind;
        AdOutcome outcome;
        bool loaded = false;
    };
    struct Scheduled {
        double due;
        uint64_t order;  // ties keep the order in which they were scheduled
        int32_t adId;
        AdEvent event;
    };

    void Run();
    void TakeCommand(const Command& command);
    void RaiseDue(double now);
    void Present(int32_t adId, double now);
    void FreeScreen(double now);
    void Schedule(double due, int32_t adId, AdEvent event);
    void Unschedule(int32_t adId);
    void Raise(int32_t adId, AdEvent event, std::string message = {});
    bool SomethingDue(double now) const;
    void Push(Command command);

    Sink sink_;
    std::mutex mutex_;  // guards everything below; the sink runs under it
    std::condition_variable wake_;
    std::condition_variable synced_;
    std::vector<Command> commands_;
    std::unordered_map<int32_t, AdState> ads_;
    std::vector<Scheduled> schedule_;
    uint64_t nextOrder_ = 0;
    int32_t onScreen_ = -1;
    std::deque<int32_t> waitingToShow_;
    double clock_ = 0.0;
    uint64_t syncRequested_ = 0;
    uint64_t syncDone_ = 0;
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
