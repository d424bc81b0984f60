#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/data/Const.h"
#include "game/dialogs/TitleBackDialog.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using Quenhollow::Const;

constexpr const char* kTitleBackTemplate = "Prefabs/Dialogs/TitleBackDialog/TitleBackDialogPrefab";

class HudTest : public qhtest::StageTestWorld {
protected:
    // The map's three parts are shown and hidden together; -1 when they disagree.
    int MapShown() const {
        const bool panel = FindAny("MapPanel")->activeSelf();
        const bool list = FindAny("SpotList")->activeSelf();
        const bool back = FindAny("TitleBackButton")->activeSelf();
        if (panel != list || list != back) return -1;
        return panel ? 1 : 0;
    }
    std::string TextOf(const std::string& name) const { return FindAny(name)->GetComponent<engine::Text>()->text; }
    std::string CaptionOf(const std::string& button) const {
        return FindAny(button)->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text;
    }
    int Sounds(const std::string& clip) const { return CountTrace("play " + clip + " on SE1"); }
};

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
        Click("MapButton");
        Step();  // the map's buttons start
    }
    ASSERT_EQ(MapShown(), c.openBefore ? 1 : 0);
    game().NowClearFlg = c.cleared;
    game().NowGameOverFlg = c.over;
    const int open = Sounds("MapOpen"), close = Sounds("MapClose"), warp = Sounds("Warp");

    Click(c.click);
    EXPECT_EQ(MapShown(), c.openAfter ? 1 : 0);
    EXPECT_EQ(game().NowMapOpenFlg, c.openAfter);
    const std::string sound = c.sound != nullptr ? c.sound : "";
    EXPECT_EQ(Sounds("MapOpen") - open, sound == "MapOpen" ? 1 : 0);
    EXPECT_EQ(Sounds("MapClose") - close, sound == "MapClose" ? 1 : 0);
    EXPECT_EQ(Sounds("Warp") - warp, sound == "Warp" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    FourTransitions, MapTransitionTest,
    ::testing::Values(MapCase{"ClosedOpens", false, false, false, "MapButton", true, "MapOpen"},
                      MapCase{"OpenCloses", true, false, false, "MapButton", false, "MapClose"},
                      MapCase{"ASpotButtonWarpsAndCloses", true, false, false, "SpotButton_No03", false, "Warp"},
                      MapCase{"ClearedStaysClosed", false, true, false, "MapButton", false, nullptr},
                      MapCase{"ClearedStaysOpen", true, true, false, "MapButton", true, nullptr},
                      MapCase{"GameOverStaysOpen", true, false, true, "MapButton", true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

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
    game().NowGameOverFlg = true;
    Click("SpotButton_No05");
    EXPECT_EQ(game().NowSpot.Value(), Spot::No05);
    EXPECT_EQ(MapShown(), 0);
    EXPECT_EQ(gm()._fPSController->transform()->position(), FindAny("SpotMarker_No05")->transform()->position());
}

TEST_F(HudTest, HoveringAButtonRefusesTouchesAndClosingTheMapLetsGo) {
    StartStageIn();
    Click("MapButton");
    Hover("TitleBackButton", true);
    EXPECT_EQ(CountLog("Hover!!"), 1);
    EXPECT_TRUE(game().NowMouseHoverOnUI);
    Click("MapButton");  // the back-to-title button hides under the pointer and never hears it leave
    EXPECT_FALSE(game().NowMouseHoverOnUI);
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 1);

    Hover("MapButton", true);
    EXPECT_TRUE(game().NowMouseHoverOnUI);
    Hover("MapButton", false);
    EXPECT_EQ(CountLog("Exit!!"), 1);
    EXPECT_FALSE(game().NowMouseHoverOnUI);
}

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

TEST_F(HudTest, TheLabelsShowTheAreaAndTheSecondsLeft) {
    WriteSettings(0);
    StartStage();
    Step();  // the labels start; the first warp is a frame later
    EXPECT_EQ(TextOf("AreaLabel"), "Corridor");
    EXPECT_EQ(TextOf("RemainingTimeLabel"), "600");
    Step(2);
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
    EXPECT_EQ(CountInstances(kTitleBackTemplate), 2);

    game().NowClearFlg = true;
    Click("TitleBackButton");
    Step(2);
    EXPECT_EQ(CountLog("Titleシーンボタンクリック！"), 3);
    EXPECT_EQ(CountInstances(kTitleBackTemplate), 2);
}

TEST_F(HudTest, InJapaneseTheAreasAndTheQuestionAreJapanese) {
    StartStageIn(1);
    EXPECT_EQ(TextOf("AreaLabel"), "通路");
    Click("MapButton");  // the spot list names its buttons when first shown
    Step();
    for (int i = 0; i < 8; ++i) {
        const std::string button = "SpotButton_No0" + std::to_string(i + 1);
        EXPECT_EQ(CaptionOf(button), Const::areaDict.at({static_cast<Spot>(i), Language::Japanese})) << button;
    }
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
    EXPECT_EQ(CaptionOf("SpotButton_No01"), "Corridor");
    EXPECT_EQ(CaptionOf("SpotButton_No08"), "Exit Door");
}

}  // namespace
