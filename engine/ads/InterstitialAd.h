#pragma once
#include <memory>
#include <string>

#include "engine/ads/MobileAd.h"

namespace engine {

// A full-screen ad between two moments of play; it pays nothing.
class InterstitialAd final : public MobileAd {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    explicit InterstitialAd(std::string adUnitId) : MobileAd(AdKind::Interstitial, std::move(adUnitId)) {}
};

}  // namespace engine
