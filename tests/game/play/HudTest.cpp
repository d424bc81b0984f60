/*
 * Drives the stage's HUD by clicks, hovers and frame steps, and checks the map, its spot buttons,
 * the labels and the back-to-title question. Each test starts a stage through the fixture, acts on
 * objects by name, and reads the result from object visibility, label text, the flags in game()
 * and the recorded trace and log. Order matters: the map must be open before its buttons are
 * clicked, and flags that block the map button are set only after it has done its work. Step calls
 * stand where something starts, loads or is laid out on a later frame; where none stands, the
 * effect is expected at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Const.h"
#include "game/dialogs/TitleBackDialog.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using Quenhollow::Const;

constexpr const char* kTitleBackTemplate = "Prefabs/Dialogs/TitleBackDialog/TitleBackDialogPrefab";

// The helpers look objects up again by name on each call, hidden ones included, so they can be
// used while the map is closed.
class HudTest : public qhtest::StageTestWorld {
protected:
    // The map's three parts are shown and hidden together; -1 when they disagree.
    int MapShown() const {
        const bool panel = FindAny("MapPanel")->activeSelf();
        const bool list = FindAny("SpotList")->activeSelf();
        const bool back = FindAny("TitleBackButton")->activeSelf();
        // A half-shown map, say the panel on and the list off, gives -1. That equals neither 0 nor
        // 1, so a comparison with either state fails.
        if (panel != list || list != back) return -1;
        return panel ? 1 : 0;
    }
    std::string TextOf(const std::string& name) const { return FindAny(name)->GetComponent<engine::Text>()->text; }
    std::string CaptionOf(const std::string& button) const {
        return FindAny(button)->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text;
    }
    // Counts from the whole trace so far, so a test that has already opened the map must compare
    // two counts. The same clip on another channel is not counted.
    int Sounds(const std::string& clip) const { return CountTrace("play " + clip + " on SE1"); }
};

// One row of the transition table: the state to set up, the object to click, and the state and
// sound expected after it.
struct MapCase {
    const char* name;
    bool openBefore;
    bool cleared;
    bool over;
    const char* click;
    bool openAfter;
    const char* sound;  // the one sound the click plays, or none
};

class MapTransitionTest : public HudTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapTransitionTest, TheMapMovesBetweenClosedAndOpenAsItsButtonsSay) {
    const MapCase& c = GetParam();
    StartStageIn();
    if (c.openBefore) {
        // Opened by a real click, so the flag and the three objects are in the state that play
        // would leave them in.
        Click("MapButton");
        Step();  // the map's buttons start
    }
    // The flags below are set only after this check. With NowClearFlg already set the map button
    // is refused, and ClearedStaysOpen could not reach its open starting state.
    ASSERT_EQ(MapShown(), c.openBefore ? 1 : 0);
    game().NowClearFlg = c.cleared;
    game().NowGameOverFlg = c.over;
    // Taken after the setup because opening the map there has already played MapOpen. In
    // OpenCloses MapOpen stays at 1, a difference of 0, while MapClose goes from 0 to 1.
    const int open = Sounds("MapOpen"), close = Sounds("MapClose"), warp = Sounds("Warp");

    Click(c.click);
    EXPECT_EQ(MapShown(), c.openAfter ? 1 : 0);
    EXPECT_EQ(game().NowMapOpenFlg, c.openAfter);
    // A null pointer may not be given to std::string. Its replacement equals none of the three
    // clip names, so such a row expects all three differences to be 0.
    const std::string sound = c.sound != nullptr ? c.sound : "";
    EXPECT_EQ(Sounds("MapOpen") - open, sound == "MapOpen" ? 1 : 0);
    EXPECT_EQ(Sounds("MapClose") - close, sound == "MapClose" ? 1 : 0);
    EXPECT_EQ(Sounds("Warp") - warp, sound == "Warp" ? 1 : 0);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(
    FourTransitions, MapTransitionTest,
    ::testing::Values(MapCase{"ClosedOpens", false, false, false, "MapButton", true, "MapOpen"},
                      MapCase{"OpenCloses", true, false, false, "MapButton", false, "MapClose"},
                      MapCase{"ASpotButtonWarpsAndCloses", true, false, false, "SpotButton_No03", false, "Warp"},
                      MapCase{"ClearedStaysClosed", false, true, false, "MapButton", false, nullptr},
                      MapCase{"ClearedStaysOpen", true, true, false, "MapButton", true, nullptr},
                      MapCase{"GameOverStaysOpen", true, false, true, "MapButton", true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no Step between the clicks, so both are handled without a frame passing and the second
// may not be swallowed as a repeat.
TEST_F(HudTest, TwoQuickClicksOpenAndCloseTheMap) {
    StartStageIn();
    Click("MapButton");
    Click("MapButton");
    EXPECT_EQ(MapShown(), 0);
    EXPECT_EQ(Sounds("MapOpen"), 1);
    EXPECT_EQ(Sounds("MapClose"), 1);
}

TEST_F(HudTest, ASpotButtonStillWarpsAfterTheTimeHasRunOut) {
    StartStageIn();
    Click("MapButton");
    Step();
    // Set after the map is open, since a game over makes the map button do nothing. The spot
    // buttons do not share that rule.
    game().NowGameOverFlg = true;
    Click("SpotButton_No05");
    EXPECT_EQ(game().NowSpot.Value(), Spot::No05);
    EXPECT_EQ(MapShown(), 0);
    // Read without a Step: the click itself must have moved the player onto the marker, not a
    // later frame.
    EXPECT_EQ(gm()._fPSController->transform()->position(), FindAny("SpotMarker_No05")->transform()->position());
}

TEST_F(HudTest, HoveringAButtonRefusesTouchesAndClosingTheMapLetsGo) {
    StartStageIn();
    Click("MapButton");
    // True stands for the pointer entering the button and false for it leaving.
    Hover("TitleBackButton", true);
    EXPECT_EQ(CountLog("Hover!!"), 1);
    EXPECT_TRUE(game().NowMouseHoverOnUI);
    Click("MapButton");  // the back-to-title button hides under the pointer and never hears it leave
    EXPECT_FALSE(game().NowMouseHoverOnUI);
    // The letter takes this touch only because the hover flag was let go. A flag left set would
    // refuse it and Touches would stay 0.
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 1);

    Hover("MapButton", true);
    EXPECT_TRUE(game().NowMouseHoverOnUI);
    Hover("MapButton", false);
    EXPECT_EQ(CountLog("Exit!!"), 1);
    EXPECT_FALSE(game().NowMouseHoverOnUI);
}

// The counterpart of the test above: closing the map may drop the hover only of a button that
// hides with it. The map button stays visible, so its hover lasts until the pointer really leaves.
TEST_F(HudTest, ClosingTheMapKeepsTheHoverOfTheMapButtonUnderThePointer) {
    StartStageIn();
    Hover("MapButton", true);
    Click("MapButton");
    Click("MapButton");  // closed again; the pointer is still on the map button
    EXPECT_EQ(MapShown(), 0);
    EXPECT_TRUE(game().NowMouseHoverOnUI);
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 0) << "a touch through the map button is refused";

    Click("MapButton");
    Click("SpotButton_No01");  // a spot button closes the map too; the pointer has not left the map button
    EXPECT_TRUE(game().NowMouseHoverOnUI);
    Hover("MapButton", false);
    EXPECT_FALSE(game().NowMouseHoverOnUI);
}

// Through the pointer, as a mouse presses: the spot button hides under the pointer when it warps,
// which is for it the pointer leaving, so it shows idle when the map opens again.
TEST_F(HudTest, ASpotButtonThatWarpedLooksIdleWhenTheMapOpensAgain) {
    StartStageIn();
    // The first four frames cover the opening click and the click on the spot button, the next
    // four the click that opens the map again. The waits leave frames between the clicks for the
    // buttons to start and the pointer to be handled.
    runtime->SetScript(engine::ScriptRunner::FromText("click MapButton\nwait 2\nclick SpotButton_No03\nwait 2\nclick MapButton"));
    Step(4);
    // Fetched while the map is closed and read after it opens again, which works because closing
    // hides the button and does not destroy it.
    auto* spot = FindAny("SpotButton_No03")->GetComponent<engine::Button>();
    ASSERT_EQ(MapShown(), 0);
    Step(4);
    ASSERT_EQ(MapShown(), 1);
    EXPECT_FALSE(spot->hovered());
    EXPECT_EQ(spot->CurrentTint(), spot->normalColor);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(HudTest, TheLabelsShowTheAreaAndTheSecondsLeft) {
    WriteSettings(0);
    StartStage();
    Step();  // the labels start; the first warp is a frame later
    EXPECT_EQ(TextOf("AreaLabel"), "Corridor");
    EXPECT_EQ(TextOf("RemainingTimeLabel"), "600");
    Step(2);
    // The label must follow the move itself, as no frame passes before it is read. The same holds
    // for the assignment to RemainTime below.
    gm().MovePlayerPosition(Spot::No07);
    EXPECT_EQ(TextOf("AreaLabel"), "Night Keeper's Room");
    game().RemainTime = 0;
    EXPECT_EQ(TextOf("RemainingTimeLabel"), "0");
}

TEST_F(HudTest, TheBackToTitleButtonAsksUnlessThePlayIsCleared) {
    StartStageIn();
    Click("MapButton");
    Step();
    Click("TitleBackButton");
    Step(2);
    EXPECT_EQ(CountLog("Titleシーンボタンクリック！"), 1);
    ASSERT_EQ(CountInstances(kTitleBackTemplate), 1);
    EXPECT_EQ(engine::FindObjectOfType<TitleBackDialog>()->_message->text, "Back to the title?");
    Click("TitleBackCancelButton");

    game().NowGameOverFlg = true;  // a game over does not block it
    Click("TitleBackButton");
    Step(2);
    // The cancelled first dialog is still in this count, so 2 means that one more was made.
    EXPECT_EQ(CountInstances(kTitleBackTemplate), 2);

    game().NowClearFlg = true;
    Click("TitleBackButton");
    Step(2);
    // The third click is logged but makes no dialog: the button still hears the click, and the
    // cleared flag stops only the question.
    EXPECT_EQ(CountLog("Titleシーンボタンクリック！"), 3);
    EXPECT_EQ(CountInstances(kTitleBackTemplate), 2);
}

TEST_F(HudTest, InJapaneseTheAreasAndTheQuestionAreJapanese) {
    // The argument is the language setting, 1 for Japanese and 0 for English.
    StartStageIn(1);
    EXPECT_EQ(TextOf("AreaLabel"), "通路");
    Click("MapButton");  // the spot list names its buttons when first shown
    Step();
    // Spot values count from 0 while the button names count from 1: i = 5 is the button
    // SpotButton_No06 and the Spot with value 5.
    for (int i = 0; i < 8; ++i) {
        const std::string button = "SpotButton_No0" + std::to_string(i + 1);
        EXPECT_EQ(CaptionOf(button), Const::areaDict.at({static_cast<Spot>(i), Language::Japanese})) << button;
    }
    // A written-out name beside the loop, which compares the captions only with the table they
    // should come from and would accept a wrong entry there.
    EXPECT_EQ(CaptionOf("SpotButton_No06"), "反応塔");
    Click("TitleBackButton");
    Step(2);
    EXPECT_EQ(engine::FindObjectOfType<TitleBackDialog>()->_message->text, "タイトルに戻る？");
    Click("TitleBackCancelButton");
    Click("SpotButton_No02");
    EXPECT_EQ(TextOf("AreaLabel"), "大型換気扇");
}

TEST_F(HudTest, InEnglishTheSpotButtonsCarryTheEnglishNames) {
    StartStageIn(0);
    Click("MapButton");
    // Read without a Step, so the captions must be in place as soon as the click has shown the
    // list.
    EXPECT_EQ(CaptionOf("SpotButton_No01"), "Corridor");
    EXPECT_EQ(CaptionOf("SpotButton_No08"), "Exit Door");
}

// At any window shape the reference area is whole on screen, the HUD's pieces keep their distance
// from the edge or corner they belong to, and the map stays in the middle.
TEST_F(HudTest, AtEveryWindowShapeTheHudKeepsToTheScreensEdgesAndTheMapToItsMiddle) {
    // The anchor is a fraction of the canvas on each axis: 0 is the edge at the origin, 1 the far
    // edge, 0.5 the middle.
    struct Piece {
        const char* name;
        engine::Vector2 anchor;  // the point of the screen it keeps to
    };
    const Piece pieces[] = {{"AreaLabel", {0, 1}},       {"RemainingTimeLabel", {1, 1}}, {"MapButton", {1, 1}},
                            {"InventoryBar", {0.5f, 0}}, {"MapPanel", {0.5f, 0.5f}},     {"SpotList", {0.5f, 0.5f}},
                            {"TitleBackButton", {0.5f, 0.5f}}};
    // The rectangle holds x and y of the corner nearest the origin, then width in z and height in
    // w, in canvas units and not window pixels.
    const auto rectOf = [](const char* name) {
        return static_cast<engine::RectTransform*>(FindAny(name)->transform())->WorldRect();
    };
    StartStageIn();
    // Filled before the first resize, in the order of pieces, so that one index serves both.
    std::vector<engine::Vector4> reference;  // at 1920x1080
    for (const Piece& p : pieces) reference.push_back(rectOf(p.name));

    const engine::ScreenSize shapes[] = {{1280, 720}, {800, 600}, {1280, 400}, {1920, 1200}, {720, 1280}};
    for (const engine::ScreenSize& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        backend->SetScreenSize(shape);
        // The layout is read only after a frame has run with the new size.
        Step();
        const engine::Vector2 canvas = engine::Canvas::LogicalSize();
        EXPECT_GE(canvas.x, 1920.0f - 0.01f);
        EXPECT_GE(canvas.y, 1080.0f - 0.01f);
        EXPECT_TRUE(std::abs(canvas.x - 1920.0f) < 0.01f || std::abs(canvas.y - 1080.0f) < 0.01f)
            << "the reference area fills the screen one way";
        EXPECT_NEAR(engine::Canvas::ScaleToScreen() * canvas.x, static_cast<float>(shape.width), 0.01f);
        // At 800x600 the scale is 800 / 1920, so the canvas is 1920x1440 and gains (0, 360):
        // AreaLabel moves up the y axis by 360, MapPanel by 180, InventoryBar by 0. At 1280x400
        // the canvas is 3456x1080 and gains (1536, 0), so MapButton moves by 1536 and MapPanel by
        // 768.
        const engine::Vector2 gained = canvas - engine::Vector2(1920, 1080);
        for (size_t i = 0; i < std::size(pieces); ++i) {
            const engine::Vector4 r = rectOf(pieces[i].name);
            const engine::Vector2 moved = pieces[i].anchor * gained;
            EXPECT_NEAR(r.x, reference[i].x + moved.x, 0.01f) << pieces[i].name;
            EXPECT_NEAR(r.y, reference[i].y + moved.y, 0.01f) << pieces[i].name;
            // Sizes stay the same in canvas units at every shape; only the scale to the screen
            // changes.
            EXPECT_NEAR(r.z, reference[i].z, 0.01f) << pieces[i].name;
            EXPECT_NEAR(r.w, reference[i].w, 0.01f) << pieces[i].name;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.z <= canvas.x + 0.01f && r.y + r.w <= canvas.y + 0.01f)
                << pieces[i].name << " is whole on screen";
        }
    }
}

}  // namespace
