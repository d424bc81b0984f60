// The clear scene "Quenhollow_Clear": the end of a cleared play. The view opens from a dark
// vignette, a short ending text shows in the player's language, and the restart button starts a
// new play.
#include <array>
#include <memory>
#include <string>

#include "engine/render/PostProcessProfile.h"
#include "engine/render/Vignette.h"
#include "game/content/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "game/ads/AdMobInterstitialManager.h"
#include "game/content/AudioRig.h"
#include "game/content/UiKit.h"
#include "game/data/Const.h"
#include "game/data/GameInfo.h"
#include "game/data/Language.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/UserDataManager.h"
#include "game/scenes/ClearSceneManager.h"
#include "game/scenes/PostProcessControllerClear.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

struct EndingTexts {
    const char* title;
    const char* ending;
    const char* restart;
};

// By Language; a stored language outside the list reads English.
constexpr std::array<EndingTexts, 2> kEndingTexts = {{
    {"Clear", "The exit door gives way and cold morning air rushes in.\nYou made it out of Quenhollow.",
     "Play again"},
    {"クリア", "出口の扉が開き、朝の冷たい空気が流れ込んできた。\nあなたはクエンホロウから脱出した。", "もう一度遊ぶ"},
}};

const EndingTexts& TextsForPlayer() {
    // A failed start-up left no settings: English, like any language the texts do not have.
    if (ApplicationEntryPoint::StartupFailure()) return kEndingTexts[static_cast<size_t>(Language::English)];
    const int32_t language = UserDataManager::configUser().Language;
    return language >= 0 && language < static_cast<int32_t>(kEndingTexts.size())
               ? kEndingTexts[static_cast<size_t>(language)]
               : kEndingTexts[static_cast<size_t>(Language::English)];
}

PostProcessControllerClear* BuildVolume() {
    engine::GameObject* go = engine::GameObject::Create("PostProcessVolume");
    auto* volume = go->AddComponent<engine::PostProcessVolume>();
    volume->profile = std::make_shared<engine::PostProcessProfile>();
    auto vignette = std::make_shared<engine::Vignette>();
    vignette->smoothness = 0.4f;
    vignette->active = false;  // the fade-in switches it on
    volume->profile->settings.push_back(vignette);
    return go->AddComponent<PostProcessControllerClear>();
}

}  // namespace

void BuildClearScene() {
    auto* camera = engine::GameObject::Create("ClearCamera")->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->backgroundColor = engine::Color(0.22f, 0.30f, 0.42f, 1.0f);  // early morning blue

    auto* manager = engine::GameObject::Create("ClearSceneManager")->AddComponent<ClearSceneManager>();
    manager->m_GameInfo = GameInfo::Load();
    manager->ppc = BuildVolume();

    const EndingTexts& texts = TextsForPlayer();
    engine::GameObject* canvas = ui::MakeCanvas("ClearCanvas", 0);
    ui::MakeLabel(canvas->transform(), "ClearLabel", texts.title, 110, Vector2(0, 250), Vector2(1200, 180));
    ui::MakeLabel(canvas->transform(), "EndingLabel", texts.ending, 44, Vector2(0, 40), Vector2(1700, 220));
    engine::Button* restart =
        ui::MakeButton(canvas->transform(), "RestartButton", texts.restart, Vector2(0, -250), Vector2(460, 110), 44);
    manager->restartButton = restart->gameObject();
    // The restart shows an interstitial first; its close (or its failure) hands over to the
    // manager's restart. The button goes at once, so one press makes one request.
    auto* ads = engine::GameObject::Create("AdMobInterstitialManager")->AddComponent<AdMobInterstitialManager>();
    restart->onClick.Connect([button = engine::Ref<engine::GameObject>(restart->gameObject()),
                              target = engine::Ref<AdMobInterstitialManager>(ads)] {
        if (engine::GameObject* b = button.Get()) b->SetActive(false);
        if (AdMobInterstitialManager* m = target.Get()) m->RequestInterstitialVideo();
    });

    BuildAudioRig();
}

}  // namespace Quenhollow::content
