#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/json/JsonError.h"
#include "game/data/GameInfo.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using GameInfoTest = qhtest::TestWorld;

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
    assets.Write("Param/GameInfo.json", R"({"limitTime":600,"FOV_NOR":"sixty"})");
    assets.Use();
    try {
        GameInfo::Load();
        FAIL() << "expected a failure";
    } catch (const engine::json::JsonError& e) {
        EXPECT_STREQ(e.what(), "Param/GameInfo: key \"FOV_NOR\" (カメラズーム標準角): expected a number, got a string");
    }
}

TEST_F(GameInfoTest, AMissingAssetFails) {
    qhtest::TempAssets assets;
    assets.Use();
    EXPECT_THROW(GameInfo::Load(), std::runtime_error);
}

TEST(GameInfoFieldsTest, EveryFieldHasItsLabelInOrder) {
    const auto& entries = GameInfo::Fields().Entries();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front().name, "limitTime");
    EXPECT_EQ(entries.front().label, "ゲームの制限時間(秒)");
    EXPECT_EQ(entries.back().name, "TOLERANCE_MOUSE_WHEEL");
    EXPECT_EQ(entries.back().label, "マウスホイール検知最小値");
    for (const auto& entry : entries) EXPECT_FALSE(entry.label.empty()) << entry.name;
}

}  // namespace
