#include "game/scenes/TitleSceneManager.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/tasks/SceneLoadAsync.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStreams.h"
#include "game/audio/AudioManager.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/Const.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/ConfigDialog.h"
#include "game/dialogs/LanguageTexts.h"

namespace Quenhollow {

namespace {

using SE = AudioInfo::SEList;

// The title plays on without its sounds when the scene has no audio manager (whose absence the
// singleton has logged).
void PlayTitleSE(SE se, bool immediate) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(se, 0.0f, immediate);
}

bool DataLoaded() {
    const auto& flags = ApplicationEntryPoint::InitializedList();
    const auto it = flags.find(InitItem::LoadMasterData);
    return it != flags.end() && it->second;
}

// A colour tween of the screen, stopped quietly when the screen is destroyed.
engine::Task<> FadeTo(engine::Image* screen, engine::Color end, float seconds) {
    const engine::Ref<engine::Image> ref(screen);
    // Made before the co_await, not inside its expression: g++ 12 destroys temporaries of an
    // awaited expression twice.
    const engine::Tween fade =
        engine::Tween::To([ref] { return ref->color; }, [ref](engine::Color c) { ref->color = c; }, end, seconds)
            .SetLink(screen);
    co_await fade.ToTask();
}

}  // namespace

void TitleSceneManager::Start() { Opening(engine::GetCancellationTokenOnDestroy(this)).Forget(); }

engine::Task<> TitleSceneManager::Opening(engine::CancellationToken token) {
    // A failed start-up never sets the flag; it ends the wait too, so the title is not dark for good.
    co_await engine::WaitUntil([] { return DataLoaded() || ApplicationEntryPoint::StartupFailure().has_value(); },
                               token);
    if (!DataLoaded()) {
        ShowStartupFailure();
        co_return;
    }
    co_await DispFadein();
    if (token.IsCancellationRequested()) co_return;  // the title went during the fade

    engine::Transform* buttons = _buttonSet->transform();
    const engine::Ref<engine::Transform> ref(buttons);
    engine::Tween::To([ref] { return ref->localScale.x; },
                      [ref](float x) {
                          engine::Vector3 scale = ref->localScale;
                          scale.x = x;
                          ref->localScale = scale;
                      },
                      1.0f, kButtonScaleSeconds)
        .SetEase(engine::Ease::OutBack, kButtonOvershoot)
        .SetLink(_buttonSet);
    PlayTitleSE(SE::StartButton, true);
    // Every click counts: two quick clicks open two menus.
    engine::OnClickAsObservable(_configButton)
        .Subscribe([this](const engine::Unit&) { OnConfigClick(); })
        .AddTo(_configButton);
}

void TitleSceneManager::OnConfigClick() {
    engine::Debug::Log("設定ボタンクリック");
    ConfigDialog::ShowAsync(EnglishOrJapanese("Config", "設定")).Forget();
}

void TitleSceneManager::ShowStartupFailure() {
    fadeInOutScreen->color = engine::Color(0, 0, 0, 0);
    engine::Vector3 scale = _buttonSet->transform()->localScale;
    scale.x = 1.0f;
    _buttonSet->transform()->localScale = scale;
}

void TitleSceneManager::MoveScene(int32_t sceneNum) {
    const auto it = Const::sceneNameDict.find(static_cast<SceneName>(sceneNum));
    if (it == Const::sceneNameDict.end()) {
        engine::Debug::LogError("TitleSceneManager.MoveScene: no scene has the number " + std::to_string(sceneNum));
        return;
    }
    MoveSceneAsync(it->second, engine::GetCancellationTokenOnDestroy(this)).Forget();
}

engine::Task<> TitleSceneManager::MoveSceneAsync(std::string sceneName, engine::CancellationToken token) {
    PlayTitleSE(SE::MapOpen, false);
    co_await engine::WhenAll(DispFadeout(), Delay(token));
    co_await engine::LoadSceneAsync(sceneName);
}

engine::Task<bool> TitleSceneManager::DispFadein() {
    co_await FadeTo(fadeInOutScreen, engine::Color(0, 0, 0, 0), kFadeSeconds);
    co_return true;
}

engine::Task<bool> TitleSceneManager::DispFadeout() {
    co_await FadeTo(fadeInOutScreen, engine::Color(0, 0, 0, 1), kFadeSeconds);
    co_return true;
}

engine::Task<bool> TitleSceneManager::Delay(engine::CancellationToken token) {
    co_await engine::DelayMs(kMoveDelayMs, token);
    co_return true;
}

}  // namespace Quenhollow
