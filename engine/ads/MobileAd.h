#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdEventArgs.h"
#include "engine/ads/AdKind.h"
#include "engine/ads/AdRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

// One ad of the advertising SDK, created for an ad unit identifier. Its events are raised on the
// main thread, from the frame loop, each handler with the ad that raised it as the sender. The SDK
// keeps the ad until Destroy, so an ad whose owner dropped its pointer still reports back.
class MobileAd : public std::enable_shared_from_this<MobileAd> {
public:
    virtual ~MobileAd() = default;
    MobileAd(const MobileAd&) = delete;
    MobileAd& operator=(const MobileAd&) = delete;

    Signal<MobileAd&> OnAdLoaded;
    Signal<MobileAd&, const AdError&> OnAdFailedToLoad;
    Signal<MobileAd&> OnAdOpening;
    Signal<MobileAd&, const AdError&> OnAdFailedToShow;
    Signal<MobileAd&> OnAdClosed;

    // Starts loading; later exactly one of loaded or failed to load.
    void LoadAd(const AdRequest& request);
    // Covers the screen once loaded (after any ad already on screen); then opening, the reward of a
    // rewarded ad once earned, and closed, or failed to show.
    void Show();
    // Gives the ad up: nothing of it is raised any more, and it leaves the screen.
    void Destroy();

    AdKind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }
    int32_t id() const { return id_; }
    bool IsLoaded() const { return loaded_; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    MobileAd(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}
    // Registers a newly made ad with the runtime's advertising service.
    static void Register(const std::shared_ptr<MobileAd>& ad);
    virtual void RaiseReward(const Reward&) {}

private:
    friend class AdService;
    void Raise(AdEvent event, const std::string& message);
    void RemoveOverlay();

    AdKind kind_;
    std::string adUnitId_;
    int32_t id_ = 0;
    bool loaded_ = false;
    bool destroyed_ = false;
    Ref<GameObject> overlay_;
};

}  // namespace engine
