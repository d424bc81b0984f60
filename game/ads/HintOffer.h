#pragma once
#include "engine/tasks/Task.h"

namespace Quenhollow {

// How a player asks for a hint: a confirmation with the hint announcement, then (when no consent
// is stored yet) the privacy consent dialog, then a rewarded ad if consent is on by then. The
// hint itself comes with the ad's reward (AdMobRewardedManager), so this never waits for the ad.
// It holds nothing of the dialog that started it and goes on when that dialog closes.
class HintOffer {
public:
    // Ends without a request on Cancel or refused consent, telling the player nothing more.
    // Fails (before any dialog opens) for a settings language without an announcement, and when
    // the scene has no rewarded-ad manager.
    static engine::Task<> Run();
};

}  // namespace Quenhollow
