/*
 * Checks the audio tables and the shipped audio asset that the manager relies on. The first test
 * reads the two constant source maps directly, while the other two go through AudioInfo::Load
 * inside a test world, once with the shipped files and once with a temporary parameter file.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/audio/AudioInfo.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::AudioInfo;

TEST(AudioInfoTablesTest, OnlyTheMainTrackHasASourceAndOnlyTheHoverSoundAvoidsSE1) {
    ASSERT_EQ(AudioInfo::ConstBGMSourceDic.size(), 1u);
    EXPECT_EQ(AudioInfo::ConstBGMSourceDic.at(AudioInfo::BGMList::Main), AudioInfo::Source::BGM1);
    EXPECT_EQ(AudioInfo::ConstBGMSourceDic.count(AudioInfo::BGMList::Sub), 0u);

    ASSERT_EQ(AudioInfo::ConstSESourceDic.size(), 16u);
    // Number 3 is MouseHover, so its expected source is SE2, while 2 and 4 both expect SE1.
    for (int32_t se = 0; se < 16; ++se) {
        const auto expected = se == 3 ? AudioInfo::Source::SE2 : AudioInfo::Source::SE1;
        EXPECT_EQ(AudioInfo::ConstSESourceDic.at(static_cast<AudioInfo::SEList>(se)), expected) << se;
    }
}

using AudioInfoTest = qhtest::TestWorld;

TEST_F(AudioInfoTest, TheShippedAssetHoldsEveryClipInEnumOrder) {
    const auto info = AudioInfo::Load();
    const char* effects[] = {"OpenLetter", "CloseLetter",   "Heal", "MouseHover",      "Think",      "MapClose",
                             "MapOpen",    "Warp",          "ItemOpen", "ItemClose",   "PickedItemGet", "NG",
                             "Question_Answer", "Hit_Number", "Open_Exit_Door", "StartButton"};
    // The size must hold before the loop indexes the vector, hence an assertion that ends the
    // test.
    ASSERT_EQ(info->seClips.size(), 16u);
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(info->seClips[i]->name(), effects[i]) << i;
    ASSERT_EQ(info->bgmClips.size(), 2u);
    EXPECT_EQ(info->bgmClips[0]->name(), "Main");
    EXPECT_EQ(info->bgmClips[1]->name(), "Sub");
}

TEST_F(AudioInfoTest, AClipThatDoesNotLoadIsNamed) {
    qhtest::TempAssets assets;
    // The expected message names Main, so a missing music clip is reported ahead of anything in
    // the effects folder.
    assets.Write("Param/AudioInfo.json", R"({"bgmFolder":"Audio/BGM","seFolder":"Audio/Nowhere"})");
    assets.Use();
    try {
        AudioInfo::Load();
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Param/AudioInfo: music track Main: no audio clip at Audio/BGM/Main");
    }
}

}  // namespace
