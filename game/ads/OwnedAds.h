#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ads/MobileAd.h"

namespace Quenhollow {

// The ads one manager has made and not yet given up, so that each event releases the ad that
// raised it and the manager can destroy the rest when it ends.
template <class Ad>
class OwnedAds {
public:
    void Add(std::shared_ptr<Ad> ad) { ads_.push_back(std::move(ad)); }

    // Destroys ad if it is one of these; returns it (kept alive for the event it is still
    // raising), or null when it was released already.
    std::shared_ptr<Ad> Release(engine::MobileAd& ad) {
        const auto it = std::find_if(ads_.begin(), ads_.end(), [&](const auto& held) { return held.get() == &ad; });
        if (it == ads_.end()) return nullptr;
        std::shared_ptr<Ad> released = *it;
        ads_.erase(it);
        released->Destroy();
        return released;
    }

    void DestroyAll() {
        for (const auto& ad : ads_) ad->Destroy();
        ads_.clear();
    }

private:
    std::vector<std::shared_ptr<Ad>> ads_;
};

}  // namespace Quenhollow
