/*
 * Pins the game's constant tables to literal values: scene names, area names, the hint question
 * and the colours. The tables are read with at(), so a key they lack throws instead of yielding an
 * empty entry. The expected texts are written out here, so changing one in the game means changing
 * it here as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/ColorConst.h"
#include "game/data/Const.h"

namespace {

using Quenhollow::Const;

TEST(ConstTest, SceneNames) {
    EXPECT_EQ(Const::sceneNameDict.at(SceneName::Main), "Quenhollow_Stage01");
    EXPECT_EQ(Const::sceneNameDict.at(SceneName::Clear), "Quenhollow_Clear");
    EXPECT_EQ(Const::sceneNameDict.at(SceneName::Title), "Quenhollow_Title");
    EXPECT_EQ(Const::sceneNameDict.at(SceneName::Config), "Quenhollow_Config");
    EXPECT_EQ(Const::REWARDED_AD_GAMEOBJ, "VantrelRewardedAd");
}

// Area names are keyed by spot and language together, and 16 entries are eight spots in two
// languages. Keys are built on the spot, with make_pair or braces, to show that lookup goes by
// value.
TEST(ConstTest, AreaNamesAreFoundByAFreshlyMadeKey) {
    EXPECT_EQ(Const::areaDict.size(), 16u);
    // A plain apostrophe, not a typographic one.
    EXPECT_EQ(Const::areaDict.at(std::make_pair(Spot::No07, Language::English)), "Night Keeper's Room");
    EXPECT_EQ(Const::areaDict.at(std::make_pair(Spot::No08, Language::Japanese)), "出口");
    EXPECT_EQ(Const::areaDict.at({Spot::No01, Language::Japanese}), "通路");
    EXPECT_EQ(Const::areaDict.at({Spot::No04, Language::English}), "Power House");
}

TEST(ConstTest, HintAnnouncementPerLanguage) {
    EXPECT_EQ(Const::hintAnnounceDict.at(Language::English),
              "You can get a hint when you see the ad. Do you want to see the ad?");
    EXPECT_EQ(Const::hintAnnounceDict.at(Language::Japanese), "広告を見るとヒントがもらえます。広告を見ますか？");
}

TEST(ConstTest, KeysOutsideTheEnumerationsFail) {
    // A cast can give an enumeration a value it has no name for, so the tables must cope with such
    // keys. Spot 8 is one past No08, whose value is 7, and -1 lies before the first scene.
    const auto stored = static_cast<Language>(7);  // a stored language of 7 is legal data
    EXPECT_THROW(Const::hintAnnounceDict.at(stored), std::out_of_range);
    EXPECT_THROW(Const::areaDict.at({static_cast<Spot>(8), Language::English}), std::out_of_range);
    EXPECT_THROW(Const::sceneNameDict.at(static_cast<SceneName>(-1)), std::out_of_range);
}

// Each row holds channels from 0 to 255, while the colour holds them from 0 to 1: orange's green
// of 80 must come out as 80 / 255, about 0.314. Alpha must be 1 in every row.
TEST(ColorConstTest, ColoursComeFromTheirHtmlTexts) {
    struct Row {
        engine::Color color;
        int r, g, b;
    };
    using Quenhollow::ColorConst;
    for (const Row& row : {Row{ColorConst::White, 255, 255, 255}, Row{ColorConst::Orange, 242, 80, 34},
                           Row{ColorConst::Green, 127, 186, 0}, Row{ColorConst::Blue, 0, 164, 239},
                           Row{ColorConst::Yellow, 255, 185, 0}}) {
        EXPECT_FLOAT_EQ(row.color.r, row.r / 255.0f);
        EXPECT_FLOAT_EQ(row.color.g, row.g / 255.0f);
        EXPECT_FLOAT_EQ(row.color.b, row.b / 255.0f);
        EXPECT_FLOAT_EQ(row.color.a, 1.0f);
    }
}

}  // namespace
