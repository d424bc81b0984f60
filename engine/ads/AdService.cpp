/*
 * Carries ad requests from the main thread to the simulator and brings its events back as calls on
 * the ads. Load and Show pass an ad's id with the current unscaled time; what the simulator raises
 * is queued on the dispatcher and reaches Deliver when that drains. Deliver looks the id up in
 * live_, puts up the panel on Opening and then raises the event on the ad. An ad must be
 * registered first, since that gives it the id and the entry in live_ that the rest relies on.
 */
#include "engine/ads/AdService.h"

#include <stdexcept>
#include <string>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/MainThreadDispatcher.h"
#include "engine/ads/MobileAd.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/ScriptRunner.h"

namespace engine {

namespace {
void TraceAd(const MobileAd& ad, const char* what) {
    if (Trace::Enabled()) Trace::Line(std::string("ad ") + AdKindName(ad.kind()) + " " + what);
}
}  // namespace

AdService::AdService(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {
    // The handler goes through Current() and captures nothing, so it acts on whichever service is
    // current when the script runs.
    ScriptRunner::RegisterCommand("ad", [](const std::vector<std::string>& args) {
        if (args.size() != 1) throw std::invalid_argument("ad needs one mode: fill, nofill, failshow or closeearly");
        Current().SetNextOutcome(ParseAdOutcome(args[0]));
    });
}

AdService::~AdService() {
    simulator_.reset();  // nothing more is raised from here on
}

AdSimulator& AdService::Simulator() {
    // Created by the first Load or Show. The other methods test the pointer instead, so closing,
    // destroying or syncing never starts a simulator.
    if (!simulator_) {
        simulator_ = std::make_unique<AdSimulator>([this](AdSimulator::Raised raised) {
            // The event is moved into the queued call, which owns it until the dispatcher runs it;
            // live_ is touched only there, not on the simulator's thread.
            dispatcher_.Enqueue([this, raised = std::move(raised)] { Deliver(raised); });
        });
    }
    return *simulator_;
}

void AdService::SyncClock(double now) {
    if (simulator_) simulator_->SyncTo(now);
}

void AdService::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // The stand-in is ready at once; the callback still comes from the frame loop, as a real one would.
    dispatcher_.Enqueue([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(InitializationStatus{});
    });
}

void AdService::Register(const std::shared_ptr<MobileAd>& ad) {
    ad->id_ = nextId_++;
    live_[ad->id_] = ad;
    TraceAd(*ad, "create");
}

void AdService::Load(MobileAd& ad) {
    if (ad.destroyed_) throw std::logic_error("cannot load an ad that has been destroyed");
    TraceAd(ad, "load");
    // The scripted outcome wins for one load and is then cleared: after "ad nofill" with a default
    // of Fill, the next load fails and the one after it fills. A destroyed ad throws above, before
    // using it up.
    const AdOutcome outcome = nextOutcome_.value_or(defaultOutcome_);
    nextOutcome_.reset();
    Simulator().Load(ad.id_, ad.kind(), outcome, Time::unscaledTime);
}

void AdService::Show(MobileAd& ad) {
    if (ad.destroyed_) throw std::logic_error("cannot show an ad that has been destroyed");
    TraceAd(ad, "show");
    Simulator().Show(ad.id_, Time::unscaledTime);
}

void AdService::Close(int32_t adId) {
    // The close button knows only an id, so an ad already destroyed is passed over quietly.
    if (simulator_ && live_.count(adId) != 0) simulator_->Close(adId, Time::unscaledTime);
}

void AdService::Destroy(MobileAd& ad) {
    if (ad.destroyed_) return;
    TraceAd(ad, "destroy");
    // Set before the clean-up, so a repeated Destroy returns at the top.
    ad.destroyed_ = true;
    ad.RemoveOverlay();
    if (simulator_) simulator_->Destroy(ad.id_, Time::unscaledTime);
    live_.erase(ad.id_);  // may free the ad: nothing of it is touched after this
}

bool AdService::AdOnScreen() const {
    for (const auto& [id, ad] : live_)
        if (ad->overlay_.Get() != nullptr) return true;
    return false;
}

void AdService::Deliver(const AdSimulator::Raised& raised) {
    const auto it = live_.find(raised.adId);
    if (it == live_.end()) {
        // Raised before its ad was destroyed, handled after: its owner has gone, so nobody hears it.
        if (Trace::Enabled()) {
            Trace::Line(std::string("ad ") + AdKindName(raised.kind) + " " + AdEventName(raised.event) +
                        " dropped: the ad has been destroyed");
        }
        return;
    }
    const std::shared_ptr<MobileAd> ad = it->second;  // a handler may destroy it while it runs
    TraceAd(*ad, AdEventName(raised.event));
    if (raised.event == AdEvent::Opening) {
        const double seconds = ad->kind() == AdKind::Rewarded ? AdSimulator::kRewardedSeconds
                                                              : AdSimulator::kInterstitialSeconds;
        // The panel goes up before the event is raised, so a handler of Opening already finds
        // AdOnScreen true if a scene is loaded.
        ad->overlay_ = AdOverlay::Create(ad->id(), seconds);
    }
    ad->Raise(raised.event, raised.message);
}

}  // namespace engine
