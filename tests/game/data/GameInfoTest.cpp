/*
 * Checks how GameInfo::Load reads and validates Param/GameInfo.json. Apart from the shipped asset,
 * each case puts its own JSON into a temporary asset folder, makes the game read from there with
 * Use(), and loads. Wrong types and values out of range must end in a JsonError whose text names
 * the key with its Japanese label. The last test holds the field table those labels come from to
 * its size and order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/json/JsonError.h"
#include "game/data/GameInfo.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using GameInfoTest = qhtest::TestWorld;

// Only signs and order are checked, so the shipped numbers can be tuned freely. The greatest zoom
// needs the smaller field of view, hence FOV_MAXZOOM below FOV_NOR.
TEST_F(GameInfoTest, TheShippedAssetLoadsEveryField) {
    const auto info = GameInfo::Load();
    ASSERT_NE(info, nullptr);
    EXPECT_GT(info->limitTime, 0);
    EXPECT_GT(info->intervalNum, 0);
    EXPECT_GT(info->maxObjClickDistance, 0.0f);
    EXPECT_LT(info->FOV_MAXZOOM, info->FOV_NOR);
    EXPECT_GT(info->clearFadeInTime, 0.0f);
}

TEST_F(GameInfoTest, AValueOfTheWrongTypeIsReportedWithTheDesignersLabel) {
    qhtest::TempAssets assets;
    // intervalNum is left out as well, which alone would be refused as 0. The expected message
    // names FOV_NOR, so a wrong type is reported ahead of the range checks.
    assets.Write("Param/GameInfo.json", R"({"limitTime":600,"FOV_NOR":"sixty"})");
    assets.Use();
    try {
        GameInfo::Load();
        // FAIL records the failure and returns from the test; it throws nothing, so the catch
        // below cannot swallow it.
        FAIL() << "expected a failure";
    } catch (const engine::json::JsonError& e) {
        EXPECT_STREQ(e.what(), "Param/GameInfo: key \"FOV_NOR\" (カメラズーム標準角): expected a number, got a string");
    }
}

// One refused asset: the name becomes part of the test's name, so it must be unique and made of
// letters and digits, and the message must match in full.
struct RefusedValue {
    const char* name;
    const char* json;
    const char* message;
};

// Values that fit their type but would half start the play, or run a fade or a touch test
// backwards: the asset is refused, naming the field by the label the designer sees.
class GameInfoRefusedTest : public GameInfoTest, public ::testing::WithParamInterface<RefusedValue> {};

TEST_P(GameInfoRefusedTest, NamesTheFieldByItsLabel) {
    qhtest::TempAssets assets;
    assets.Write("Param/GameInfo.json", GetParam().json);
    assets.Use();
    try {
        GameInfo::Load();
        FAIL() << "expected a failure";
    } catch (const engine::json::JsonError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// MissingTick shows that an absent number reads as 0 and then fails the same check as a written 0.
// The fade and distance rows therefore give a valid intervalNum, or that key would be blamed
// instead. Numbers are reported as parsed, not as written: -1e-3 comes back as -0.001.
INSTANTIATE_TEST_SUITE_P(
    Values, GameInfoRefusedTest,
    ::testing::Values(
        RefusedValue{"ZeroTick", R"({"intervalNum":0,"limitTime":600})",
                     "Param/GameInfo: key \"intervalNum\" (GameIntervalControllerで購読する間隔): must be above 0, got 0"},
        RefusedValue{"NegativeTick", R"({"intervalNum":-1000})",
                     "Param/GameInfo: key \"intervalNum\" (GameIntervalControllerで購読する間隔): must be above 0, got -1000"},
        RefusedValue{"MissingTick", R"({"limitTime":600})",
                     "Param/GameInfo: key \"intervalNum\" (GameIntervalControllerで購読する間隔): must be above 0, got 0"},
        RefusedValue{"NegativeFadeIn", R"({"intervalNum":1000,"clearFadeInTime":-0.5})",
                     "Param/GameInfo: key \"clearFadeInTime\" (クリアシーンのフェードイン時間): must be 0 or more, got -0.5"},
        RefusedValue{"NegativeFadeOut", R"({"intervalNum":1000,"clearFadeOutTime":-2})",
                     "Param/GameInfo: key \"clearFadeOutTime\" (クリアシーンのフェードアウト時間): must be 0 or more, got -2"},
        RefusedValue{"NegativeTouchDistance", R"({"intervalNum":1000,"maxObjClickDistance":-1e-3})",
                     "Param/GameInfo: key \"maxObjClickDistance\" (オブジェクトをクリックできる最大距離): must be 0 or "
                     "more, got -0.001"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the refused values: limitTime has no lower bound, and the times and the
// distance may be exactly 0. -0.0 passes too, since it compares equal to 0. An intervalNum of 1 is
// the smallest whole number allowed.
TEST_F(GameInfoTest, ATimeLimitOfZeroOrLessAndZeroTimesAndDistancesAreLegal) {
    qhtest::TempAssets assets;
    assets.Use();
    for (const char* json : {R"({"intervalNum":1,"limitTime":0})", R"({"intervalNum":1,"limitTime":-60})",
                             R"({"intervalNum":1,"clearFadeInTime":0,"clearFadeOutTime":-0.0,"maxObjClickDistance":0})"}) {
        // Each pass overwrites the same file after Use(), so this relies on Load reading the file
        // anew every time.
        assets.Write("Param/GameInfo.json", json);
        EXPECT_NO_THROW(GameInfo::Load()) << json;
    }
}

TEST_F(GameInfoTest, AMissingAssetFails) {
    qhtest::TempAssets assets;
    // The temporary folder is left empty, so the shipped asset must not step in for the missing
    // one.
    assets.Use();
    EXPECT_THROW(GameInfo::Load(), std::runtime_error);
}

TEST(GameInfoFieldsTest, EveryFieldHasItsLabelInOrder) {
    const auto& entries = GameInfo::Fields().Entries();
    // Asserted first because front() and back() need a list that is not empty. A new field changes
    // this count, and one added at the end changes the expected last entry too.
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front().name, "limitTime");
    EXPECT_EQ(entries.front().label, "ゲームの制限時間(秒)");
    EXPECT_EQ(entries.back().name, "TOLERANCE_MOUSE_WHEEL");
    EXPECT_EQ(entries.back().label, "マウスホイール検知最小値");
    for (const auto& entry : entries) EXPECT_FALSE(entry.label.empty()) << entry.name;
}

}  // namespace
