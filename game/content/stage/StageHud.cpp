/*
 * Builds the HUD canvas and wires its widgets to the controllers that run them. Each piece is made
 * first, then a controller is added to it and given pointers to the widgets it works on. The map's
 * background, spot list and title button are separate children of the canvas, so opening or
 * closing the map means switching all three. They are created active, wired together and only then
 * hidden.
 */
#include "game/content/stage/StageHud.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStreams.h"
#include "game/content/UiKit.h"
#include "game/play/CurrentAreaDispController.h"
#include "game/play/InventoryBarLayout.h"
#include "game/play/MovePositionButtonController.h"
#include "game/play/MovePositionController.h"
#include "game/play/RemainingTimeDispController.h"
#include "game/play/SpotListController.h"
#include "game/play/TitleBackButtonController.h"

namespace Quenhollow::content::stage {

namespace {

using engine::CreateUIObject;
using engine::GameObject;
using engine::Vector2;

// The HUD draws under every dialog.
constexpr int kHudSortingOrder = 0;

// Where the HUD's corner pieces stay on a screen of any shape.
const Vector2 kTopLeft(0, 1);
// Anchors are fractions of the screen with (0, 0) at the bottom left, so (1, 1) is the top right
// corner.
const Vector2 kTopRight(1, 1);
const Vector2 kBottom(0.5f, 0);

// The map and back-to-title buttons tell the play while the pointer is over them.
template <class Controller>
void BindHover(engine::Button* button, Controller* controller) {
    // The handlers capture a Ref instead of the raw pointer so they can test it before each call;
    // an event that finds no target does nothing. Any controller with PointerEnterEvent and
    // PointerExitEvent can be bound this way.
    engine::Ref<Controller> target(controller);
    engine::OnPointerEnterAsObservable(button)
        .Subscribe([target](const engine::Unit&) {
            if (target) target->PointerEnterEvent();
        })
        .AddTo(controller);
    engine::OnPointerExitAsObservable(button)
        .Subscribe([target](const engine::Unit&) {
            if (target) target->PointerExitEvent();
        })
        .AddTo(controller);
}

}  // namespace

GameObject* BuildHud() {
    GameObject* canvas = ui::MakeCanvas("HUD", kHudSortingOrder);
    engine::Transform* root = canvas->transform();

    engine::Text* area = ui::MakeLabel(root, "AreaLabel", "", 44, Vector2(-660, 480), Vector2(560, 80),
                                       engine::TextAnchor::MiddleLeft);
    area->bold = true;
    ui::PinTo(area->gameObject(), kTopLeft);
    // The label is created empty, and the controller sits on the label's own object with a pointer
    // to its text.
    area->gameObject()->AddComponent<CurrentAreaDispController>()->text = area;

    engine::Text* time = ui::MakeLabel(root, "RemainingTimeLabel", "", 44, Vector2(780, 480), Vector2(260, 80),
                                       engine::TextAnchor::MiddleRight);
    time->bold = true;
    ui::PinTo(time->gameObject(), kTopRight);
    time->gameObject()->AddComponent<RemainingTimeDispController>()->_remainingTime = time;

    engine::Image* bar = ui::MakePanel(root, "InventoryBar", ui::palette::Dim, Vector2(0, -470), Vector2(1100, 140));
    ui::PinTo(bar->gameObject(), kBottom);
    bar->gameObject()->AddComponent<InventoryBarLayout>();

    engine::Button* mapButton = ui::MakeButton(root, "MapButton", "MAP", Vector2(800, 385), Vector2(220, 90));
    ui::PinTo(mapButton->gameObject(), kTopRight);

    // The map, in the middle: a background panel, the spot list on it and the way back to the title.
    engine::Image* background = ui::MakePanel(root, "MapPanel", ui::palette::Window, Vector2(0, 20), Vector2(1120, 780));
    ui::MakeLabel(background->transform(), "MapTitle", "MAP", 40, Vector2(0, 340), Vector2(600, 60));

    // The parent is the canvas root and not the background panel, so hiding the panel alone would
    // leave the list showing.
    GameObject* list = CreateUIObject("SpotList", root);
    ui::Place(list, Vector2(0, 30), Vector2(1000, 540));
    auto* spotList = list->AddComponent<SpotListController>();
    // The loop index serves as both Spot value and button number, so Spot must run from 0 to 7 in
    // order; the "No0" prefix holds only for single digits.
    for (int i = 0; i < 8; ++i) {
        const std::string name = "SpotButton_No0" + std::to_string(i + 1);
        // Even indices go left and odd ones right, with a new row 130 lower after every pair. For
        // i = 5 that is x = 250 and y = 195 - 260 = -65, the right button of the third row.
        const Vector2 at(i % 2 == 0 ? -250.0f : 250.0f, 195.0f - 130.0f * static_cast<float>(i / 2));
        engine::Button* button = ui::MakeButton(list->transform(), name, "", at, Vector2(460, 110), 38);
        button->gameObject()->AddComponent<MovePositionController>()->_spot = static_cast<Spot>(i);
        // Captions are pushed in spot order, so textList[i] is the caption of the button for spot
        // i. Reordering the loop would break that match.
        spotList->textList.push_back(ui::CaptionOf(button));
    }

    engine::Button* titleBack = ui::MakeButton(root, "TitleBackButton", "TITLE", Vector2(0, -290), Vector2(460, 100));
    auto* titleBackController = titleBack->gameObject()->AddComponent<TitleBackButtonController>();
    BindHover(titleBack, titleBackController);

    // Added only now because it needs the panel, the list and the title button, which all have to
    // exist by this point.
    auto* map = mapButton->gameObject()->AddComponent<MovePositionButtonController>();
    map->_backGroundPanel = background->gameObject();
    map->_spotList = list;
    map->_titleBackButton = titleBack->gameObject();
    BindHover(mapButton, map);
    // The spot list's controller gets the same panel and title button as the map button's, so both
    // work on one set of objects.
    spotList->_backGroundPanel = background->gameObject();
    spotList->_titleBackButton = titleBack->gameObject();

    // Closed at the start: the map button flips all three together.
    background->gameObject()->SetActive(false);
    list->SetActive(false);
    titleBack->gameObject()->SetActive(false);
    return bar->gameObject();
}

}  // namespace Quenhollow::content::stage
