#include "game/ads/HintOffer.h"

#include <stdexcept>
#include <string>

#include "game/ads/AdMobRewardedManager.h"
#include "game/data/Const.h"
#include "game/data/Language.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/ConfirmDialog.h"
#include "game/dialogs/PrivacyDialog.h"

namespace Quenhollow {

namespace {
std::string Announcement() {
    const int32_t language = UserDataManager::configUser().Language;
    const auto it = Const::hintAnnounceDict.find(static_cast<Language>(language));
    if (it == Const::hintAnnounceDict.end()) {
        throw std::out_of_range("no hint announcement for language " + std::to_string(language));
    }
    return it->second;
}

bool ConsentGiven() { return UserDataManager::configUser().PrivacyAccept; }

void RequestAd() {
    AdMobRewardedManager* ads = AdMobRewardedManager::Instance();
    if (ads == nullptr) throw std::runtime_error("the scene has no AdMobRewardedManager");
    ads->RequestRewardedVideo();
}
}  // namespace

engine::Task<> HintOffer::Run() {
    const DialogResult answer = co_await ConfirmDialog::ShowAsync(Announcement());
    if (answer == DialogResult::Cancel) co_return;
    if (!ConsentGiven()) {
        co_await PrivacyDialog::ShowAsync();  // its answer does not matter, only the consent it leaves
        if (!ConsentGiven()) co_return;
    }
    RequestAd();
}

}  // namespace Quenhollow
