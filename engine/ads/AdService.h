#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/ads/AdOutcome.h"
#include "engine/ads/AdSimulator.h"
#include "engine/ads/MobileAds.h"

namespace engine {

class MainThreadDispatcher;
class MobileAd;

// The main-thread side of the advertising stand-in, owned by the runtime: it keeps every ad until it
// is destroyed, passes requests to the simulator, and turns what the simulator raises (on its own
// thread, through the dispatcher) into the ads' events and the on-screen panel. Trace lines
// "ad KIND EVENT" tell a tester what happened. The simulator's thread starts with the first ad.
class AdService {
public:
    explicit AdService(MainThreadDispatcher& dispatcher);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    static AdService& Current();  // the running runtime's (the runtime defines this)

    // What requests do unless a script says otherwise (the --ads flag).
    void SetDefaultOutcome(AdOutcome outcome) { defaultOutcome_ = outcome; }
    // What the next request does, once (the script command "ad MODE").
    void SetNextOutcome(AdOutcome outcome) { nextOutcome_ = outcome; }

    // Frame loop, at the start of the update phase, before the dispatcher drains: lets the
    // simulator raise everything due by now.
    void SyncClock(double now);

    // --- for MobileAds and MobileAd
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    void Register(const std::shared_ptr<MobileAd>& ad);
    void Load(MobileAd& ad);
    void Show(MobileAd& ad);
    void Close(int32_t adId);  // the player's close on the panel
    void Destroy(MobileAd& ad);
    size_t liveAdCount() const { return live_.size(); }
    // Whether an ad's panel covers the screen now. It takes the whole pointer: while it shows,
    // the game neither turns the view nor zooms behind it.
    bool AdOnScreen() const;

private:
    AdSimulator& Simulator();
    void Deliver(const AdSimulator::Raised& raised);

    MainThreadDispatcher& dispatcher_;
    AdOutcome defaultOutcome_ = AdOutcome::Fill;
    std::optional<AdOutcome> nextOutcome_;
    std::unordered_map<int32_t, std::shared_ptr<MobileAd>> live_;
    int32_t nextId_ = 1;
    std::unique_ptr<AdSimulator> simulator_;  // last: its thread stops before the rest goes
};

}  // namespace engine
