// The title scene "Quenhollow_Title": the game's name over a dark facility wall, the button set
// (Start, Config) that grows into view once the data has loaded, the privacy policy link, and a
// black screen above it all that carries the fades. A failed start-up shows why instead of a dead
// screen.
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStreams.h"
#include "game/content/AudioRig.h"
#include "game/content/UiKit.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/Const.h"
#include "game/data/SceneName.h"
#include "game/data/StageLoadFailure.h"
#include "game/play/PrivacyPolicyTouchController.h"
#include "game/scenes/TitleSceneManager.h"

namespace Quenhollow::content {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

// The scene's binding of a button to TitleSceneManager::MoveScene with a scene number. Every
// click counts.
class MoveSceneButton final : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Ref<TitleSceneManager> manager;
    int32_t sceneNum = 0;

protected:
    void Start() override {
        engine::OnClickAsObservable(button)
            .Subscribe([this](const engine::Unit&) {
                if (manager) manager->MoveScene(sceneNum);
            })
            .AddTo(button);
    }
    bool WantsUpdate() const override { return false; }
};

constexpr Color kTitleColor{0.86f, 0.92f, 0.96f, 1.0f};
constexpr Color kSubtitleColor{0.55f, 0.66f, 0.74f, 1.0f};
constexpr Color kLinkColor{0.50f, 0.74f, 0.92f, 1.0f};
constexpr Color kFailureColor{1.0f, 0.62f, 0.55f, 1.0f};

// Faint horizontal bands behind the title, like light through the slats of a sealed door. The wall
// covers the whole screen, the slats run across it and the floor reaches down to its bottom edge,
// whatever the screen's shape.
void MakeBackdrop(engine::Transform* canvas) {
    engine::Image* wall = ui::MakePanel(canvas, "Backdrop", Color(0.05f, 0.07f, 0.09f, 1.0f), Vector2(0, 0), Vector2(0, 0));
    wall->raycastTarget = false;
    ui::Stretch(wall->gameObject());
    for (int i = 0; i < 5; ++i) {
        const float y = 380.0f - static_cast<float>(i) * 44.0f;
        const float alpha = 0.05f + 0.02f * static_cast<float>(i % 2);
        engine::Image* slat = ui::MakePanel(canvas, "Slat" + std::to_string(i), Color(0.45f, 0.62f, 0.70f, alpha),
                                            Vector2(0, y), Vector2(0, 14));
        slat->raycastTarget = false;
        ui::Rect(slat->gameObject())->anchorMin = Vector2(0, 0.5f);
        ui::Rect(slat->gameObject())->anchorMax = Vector2(1, 0.5f);
    }
    // From the screen's bottom up to 340 units below the middle.
    engine::Image* floor = ui::MakePanel(canvas, "Floor", Color(0.02f, 0.03f, 0.04f, 1.0f), Vector2(0, 0), Vector2(0, -340));
    floor->raycastTarget = false;
    engine::RectTransform* floorRect = ui::Rect(floor->gameObject());
    floorRect->anchorMin = Vector2(0, 0);
    floorRect->anchorMax = Vector2(1, 0.5f);
    floorRect->pivot = Vector2(0.5f, 0);
}

engine::Button* MakeTitleButton(engine::Transform* parent, const char* name, const char* english,
                                const char* japanese, float y, Color face) {
    engine::Button* button = ui::MakeButton(parent, name, english, Vector2(0, y), Vector2(480, 110), 46, face);
    ui::Localize(ui::CaptionOf(button), {english, japanese});
    return button;
}

}  // namespace

void BuildTitleScene() {
    auto* cam = engine::GameObject::Create("TitleCamera")->AddComponent<engine::Camera>();
    cam->isMain = true;
    cam->backgroundColor = Color(0.03f, 0.04f, 0.06f, 1.0f);

    engine::GameObject* canvas = ui::MakeCanvas("TitleCanvas", 0);
    engine::Transform* root = canvas->transform();
    MakeBackdrop(root);
    engine::Text* title = ui::MakeLabel(root, "TitleLabel", "QUENHOLLOW", 150, Vector2(0, 270), Vector2(1600, 190));
    title->bold = true;
    title->color = kTitleColor;
    ui::MakePanel(root, "TitleRule", ui::palette::Accent, Vector2(0, 160), Vector2(620, 4))->raycastTarget = false;
    engine::Text* subtitle = ui::MakeLabel(root, "SubtitleLabel", "", 40, Vector2(0, 105), Vector2(1600, 70));
    subtitle->color = kSubtitleColor;
    ui::Localize(subtitle, {"A sealed facility. Eight rooms. Ten minutes. One way out.",
                            "封鎖された施設。八つの部屋。十分間。出口はひとつ。"});

    // The button set starts folded (scale 0 across) and grows in when the opening has faded in.
    engine::GameObject* buttonSet = engine::CreateUIObject("ButtonSet", root);
    ui::Place(buttonSet, Vector2(0, -110), Vector2(480, 260));
    buttonSet->transform()->localScale = engine::Vector3(0.0f, 1.0f, 1.0f);
    engine::Button* start = MakeTitleButton(buttonSet->transform(), "StartButton", "Start", "スタート", 70,
                                            ui::palette::Accent);
    engine::Button* config =
        MakeTitleButton(buttonSet->transform(), "ConfigButton", "Config", "設定", -70, ui::palette::ButtonFace);

    engine::Text* link = ui::MakeLabel(root, "PrivacyPolicyLink", "", 30, Vector2(-40, 40), Vector2(520, 60),
                                       TextAnchor::MiddleRight);
    ui::Rect(link->gameObject())->anchorMin = Vector2(1, 0);
    ui::Rect(link->gameObject())->anchorMax = Vector2(1, 0);
    ui::Rect(link->gameObject())->pivot = Vector2(1, 0);
    link->color = kLinkColor;
    link->raycastTarget = true;  // the link is pressed on its text
    ui::Localize(link, {"Privacy Policy", "プライバシーポリシー"});
    link->gameObject()->AddComponent<PrivacyPolicyTouchController>();

    if (const auto& failure = ApplicationEntryPoint::StartupFailure()) {
        start->interactable = false;
        engine::Text* label = ui::MakeLabel(root, "StartupFailureLabel", "The game data did not load:\n" + *failure, 28,
                                            Vector2(0, -360), Vector2(1500, 150));
        label->color = kFailureColor;
    } else if (const auto& stage = StageLoadFailure::Message()) {
        // The start button stays: a mended room file loads on the next try.
        engine::Text* label = ui::MakeLabel(root, "StageFailureLabel", "The stage did not load:\n" + *stage, 28,
                                            Vector2(0, -360), Vector2(1500, 150));
        label->color = kFailureColor;
    }

    // Above everything on the title, dialogs too; it never catches the pointer.
    engine::GameObject* fadeCanvas = ui::MakeCanvas("FadeCanvas", 100);
    engine::Image* screen = ui::MakeBlocker(fadeCanvas->transform(), "FadeInOutScreen");
    screen->color = Color(0, 0, 0, 1);
    screen->raycastTarget = false;

    auto* manager = canvas->AddComponent<TitleSceneManager>();
    manager->_buttonSet = buttonSet;
    manager->fadeInOutScreen = screen;
    manager->_configButton = config;
    auto* binding = start->gameObject()->AddComponent<MoveSceneButton>();
    binding->button = start;
    binding->manager = manager;
    binding->sceneNum = static_cast<int32_t>(SceneName::Main);

    BuildAudioRig();
}

}  // namespace Quenhollow::content
