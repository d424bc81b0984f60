#pragma once

namespace Quenhollow {

// The ad unit identifiers the game passes to the advertising SDK, in one place. They are not
// secrets: the network shows them in every ad request. The stand-in SDK ignores them.
struct AdUnitIds {
    static constexpr const char* Rewarded = "ca-app-pub-0000000000000000/1000000001";
    static constexpr const char* Interstitial = "ca-app-pub-0000000000000000/1000000002";
};

}  // namespace Quenhollow
