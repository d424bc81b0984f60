#include "game/ads/HintOffer.h"

#include <stdexcept>

#include "game/ads/AdMobRewardedManager.h"
#include "game/data/DataLookup.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/ConfirmDialog.h"
#include "game/dialogs/PrivacyDialog.h"

namespace Quenhollow {

namespace {
// Only a confirmed consent leads to an ad, never a toggle of a consent dialog still open.
bool ConsentGiven() { return UserDataManager::ConsentConfirmed(); }

void RequestAd() {
    AdMobRewardedManager* ads = AdMobRewardedManager::Instance();
    if (ads == nullptr) throw std::runtime_error("the scene has no AdMobRewardedManager");
    ads->RequestRewardedVideo();
}
}  // namespace

engine::Task<> HintOffer::Run() {
    const DialogResult answer = co_await ConfirmDialog::ShowAsync(DataLookup::HintAnnouncement());
    if (answer == DialogResult::Cancel) co_return;
    if (!ConsentGiven()) {
        co_await PrivacyDialog::ShowAsync();  // its answer does not matter, only the consent it leaves
        if (!ConsentGiven()) co_return;
    }
    RequestAd();
}

}  // namespace Quenhollow
