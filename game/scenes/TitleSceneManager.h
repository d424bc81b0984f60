#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quenhollow {

// The title's opening and its move into the play. Once the data has loaded, it fades in from
// black, grows the button set into view and plays the start sound; from then on the configuration
// button opens the settings menu. The start button, bound to MoveScene, fades to black while a
// fixed wait runs, then loads the scene it names.
class TitleSceneManager : public engine::Component {
public:
    static constexpr float kFadeSeconds = 3.0f;
    static constexpr float kButtonScaleSeconds = 0.6f;
    static constexpr float kButtonOvershoot = 5.0f;
    static constexpr int kMoveDelayMs = 3000;

    // Set by the scene
    engine::GameObject* _buttonSet = nullptr;      // its rectangle's horizontal scale grows in
    engine::Image* fadeInOutScreen = nullptr;      // full-screen, above the title; carries both fades
    engine::Button* _configButton = nullptr;

    // Bound to the start button with a SceneName number. A number that names no scene is an error
    // line, before anything fades, so the title never goes dark for good.
    void MoveScene(int32_t sceneNum);

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Task<> Opening(engine::CancellationToken token);
    engine::Task<> MoveSceneAsync(std::string sceneName, engine::CancellationToken token);
    // The fades run to their end (they stop only with the screen); the wait ends with the title.
    engine::Task<bool> DispFadein();
    engine::Task<bool> DispFadeout();
    engine::Task<bool> Delay(engine::CancellationToken token);
    // A failed start-up: nothing black may cover the message the title shows.
    void ShowStartupFailure();
    void OnConfigClick();
};

}  // namespace Quenhollow
