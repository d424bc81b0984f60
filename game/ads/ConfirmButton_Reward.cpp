#include "game/ads/ConfirmButton_Reward.h"

#include "game/ads/HintOffer.h"

namespace Quenhollow {

// Asking and then doing nothing on OK would leave the player waiting for a hint that never
// comes, so this leads on to the consent gate and the ad like the dialogs' offer.
void ConfirmButton_Reward::ShowRewardConfirm() { HintOffer::Run().Forget(); }

}  // namespace Quenhollow
