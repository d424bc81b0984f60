// The title scene, kept small until its own sequence (fade-in, configuration) is built: the game's
// name, a start button into the stage, and the start-up failure when there was one, so a player
// whose data did not load sees why instead of a dead screen.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/UiStreams.h"
#include "game/content/AudioRig.h"
#include "game/content/UiKit.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/Const.h"

namespace Quenhollow::content {
namespace {

using engine::Vector2;

// Loads the stage when the start button is clicked.
class TitleStartButton final : public engine::Component {
public:
    engine::Button* button = nullptr;

protected:
    void Start() override {
        engine::OnClickAsObservable(button)
            .Subscribe([](const engine::Unit&) { engine::SceneManager::LoadScene(Const::sceneNameDict.at(SceneName::Main)); })
            .AddTo(this);
    }
};

void BuildTitleScene() {
    auto* cam = engine::GameObject::Create("TitleCamera")->AddComponent<engine::Camera>();
    cam->isMain = true;
    cam->backgroundColor = engine::Color(0.03f, 0.04f, 0.06f, 1.0f);

    engine::GameObject* canvas = ui::MakeCanvas("TitleCanvas", 0);
    ui::MakeLabel(canvas->transform(), "TitleLabel", "Quenhollow", 120, Vector2(0, 220), Vector2(1400, 180));
    ui::MakeLabel(canvas->transform(), "SubtitleLabel", "クエンホロウ — a sealed facility, eight rooms, one way out", 36,
                  Vector2(0, 100), Vector2(1400, 60));
    engine::Button* start = ui::MakeButton(canvas->transform(), "StartButton", "Start / スタート", Vector2(0, -120),
                                           Vector2(420, 110), 44);
    canvas->AddComponent<TitleStartButton>()->button = start;

    if (const auto& failure = ApplicationEntryPoint::StartupFailure()) {
        start->interactable = false;
        ui::MakeLabel(canvas->transform(), "StartupFailureLabel", "The game data did not load:\n" + *failure, 30,
                      Vector2(0, -330), Vector2(1600, 200));
    }
    BuildAudioRig();
}

const engine::SceneRegistration registration{"Quenhollow_Title", &BuildTitleScene};

}  // namespace
}  // namespace Quenhollow::content
