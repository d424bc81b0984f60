#include "game/dialogs/DialogBase.h"

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/rx/Observable.h"
#include "engine/ui/UiStreams.h"
#include "game/audio/AudioManager.h"
#include "game/data/UserDataManager.h"
#include "game/play/GameManager.h"

void DialogBase::CompleteOnClick(engine::Button* button, DialogResult result) const {
    // The source, not this: copies share the one result, and a click never reaches a freed dialog.
    OnThrottledClick(button, [source = taskCompletion, result]() mutable { source.TrySetResult(result); });
}

void DialogBase::OnThrottledClick(engine::Button* button, std::function<void()> action) {
    engine::OnClickAsObservable(button)
        .ThrottleFirst(kButtonThrottleMs)
        .Subscribe([action = std::move(action)](const engine::Unit&) {
            // A failing action is logged; the click's handling (and the frame) goes on.
            try {
                action();
            } catch (const std::exception& e) {
                engine::Debug::LogException(e);
            }
        })
        .AddTo(button);
}

void DialogBase::DestroyInstance(const engine::Ref<engine::GameObject>& instance) {
    engine::Object::Destroy(instance.Get());
}

Quenhollow::GameManager& DialogBase::Game() {
    Quenhollow::GameManager* game = Quenhollow::GameManager::Instance();
    if (game == nullptr) throw std::runtime_error("no Quenhollow.GameManager in the loaded scene");
    return *game;
}

void DialogBase::PlaySE(Quenhollow::AudioInfo::SEList se) {
    Quenhollow::AudioManager* audio = Quenhollow::AudioManager::Instance();
    if (audio == nullptr) throw std::runtime_error("no Quenhollow.AudioManager in the loaded scene");
    audio->PlaySE(se, 0.0f, true);
}

const std::string& DialogBase::TextInLanguage(const std::optional<std::vector<std::string>>& texts,
                                              const std::string& what) {
    const int32_t language = Quenhollow::UserDataManager::configUser().Language;
    if (!texts) throw std::out_of_range(what + ": the record has no texts");
    if (language < 0 || static_cast<size_t>(language) >= texts->size()) {
        throw std::out_of_range(what + ": no text for language " + std::to_string(language));
    }
    return (*texts)[static_cast<size_t>(language)];
}

std::shared_ptr<engine::Sprite> DialogBase::PictureAt(const std::optional<std::string>& imagePath) {
    if (!imagePath) return nullptr;
    return engine::Resources::Load<engine::Sprite>(*imagePath);
}

void DialogBase::ThrowNoComponent(const std::string& path) {
    throw std::runtime_error("template " + path + " holds no component of its dialog class");
}
