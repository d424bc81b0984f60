/*
 * Runs the real title scene headless and checks its opening, its buttons and its move to the stage
 * by counting frames of 1/60 s. StartTitle writes the user settings and starts the runtime; the
 * tests then step frames, click buttons through the event system and read the results from the
 * active scene, the game log and the engine trace. Buttons react only after the opening fade, so
 * most tests go through StepThroughFadeIn before they click. Times are checked from both sides,
 * with one look shortly before an event and one after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/TitleSceneManager.h"
#include "tests/game/data/TempAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::TitleSceneManager;

// The real title after a real start-up.
class TitleSceneTest : public qhtest::TestWorld {
protected:
    // The settings file has to be on disk before Start, so that the start-up finds the language in
    // it.
    void StartTitle(int language = 0) {
        qhtest::WriteBytes(dataDir / "ConfigUser.json", "{\"Language\":" + std::to_string(language) +
                                                             ",\"BGMVolume\":8,\"SeVolume\":8,\"PrivacyAccept\":false}");
        runtime->Start("Quenhollow_Title");
    }
    // Looks in the scene that is active now, so the answer changes after a scene load. The result
    // is null when no active object has the name, and the helpers below that follow it straight
    // away need their object to be there.
    engine::GameObject* Find(const std::string& name) const {
        return engine::SceneManager::GetActiveScene()->FindActive(name);
    }
    float ScreenAlpha() const { return Find("FadeInOutScreen")->GetComponent<engine::Image>()->color.a; }
    // The Start button as drawn and as the pointer meets it: its width in canvas units, and what a
    // pointer at its centre finds there.
    float StartWidth() const {
        // z of the world rectangle is its width with the scale applied, so a button scaled to
        // nothing measures 0.
        return static_cast<engine::RectTransform*>(Find("StartButton")->transform())->WorldRect().z;
    }
    bool StartPressable() const {
        const engine::Vector4 r = static_cast<engine::RectTransform*>(Find("StartButton")->transform())->WorldRect();
        // The rectangle is in canvas units and the hit test takes screen coordinates, hence the
        // factor. With x = 100 and a width of 480 the centre lies at 340 before scaling.
        const engine::Vector2 centre = engine::Vector2(r.x + r.z / 2, r.y + r.w / 2) * engine::Canvas::ScaleToScreen();
        const engine::GameObject* hit = engine::EventSystem::Current().HitTest(centre);
        return hit != nullptr && hit->name() == "StartButton";
    }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene()->name(); }
    int MenusOpen() const {
        int n = 0;
        // A closed menu can still be among the roots until its destruction is carried out, so
        // those already asked to go are left out.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            n += root->name() == "ConfigDialog" && !root->IsDestroyRequested() ? 1 : 0;
        return n;
    }
    // Steps until the opening has faded in; the frames it took.
    int StepThroughFadeIn() {
        int frames = 0;
        // The limit of 400 frames, well over twice the expected 180, ends the loop if the fade
        // never finishes.
        while (ScreenAlpha() > 0.0f && frames < 400) {
            Step();
            ++frames;
        }
        return frames;
    }
    void ClickConfig() { engine::EventSystem::Click(Find("ConfigButton")); }
};

TEST(TitleEaseTest, TheButtonsGrowPastTheirSizeAndSettleOnIt) {
    // The standard back ease with overshoot s is 1 + (s+1)u³ + su², where u = t - 1. For s = 5 it
    // first reaches 1 at t = 1/6, which is 0.1 s of 0.6 s, and peaks at t = 4/9 with 1 + 5 · 25/81
    // - 6 · 125/729 = 1.514.
    const auto scale = [](float seconds) { return engine::EvaluateEase(engine::Ease::OutBack, seconds / 0.6f, 5.0f); };
    EXPECT_NEAR(scale(0.1f), 1.0f, 1e-4f);
    EXPECT_NEAR(scale(0.6f * 4.0f / 9.0f), 1.514f, 1e-3f);
    EXPECT_NEAR(scale(0.27f), 1.514f, 2e-3f);
    // Compared exactly: the last value must be 1 itself, or the buttons would keep a slightly
    // wrong size.
    EXPECT_EQ(scale(0.6f), 1.0f);
}

TEST_F(TitleSceneTest, TheOpeningFadesInOverThreeSecondsThenGrowsTheButtonsAndPlaysTheStartSound) {
    constexpr float kWidth = 480.0f;  // the Start button's own width
    StartTitle();
    EXPECT_EQ(ScreenAlpha(), 1.0f);
    EXPECT_EQ(StartWidth(), 0.0f) << "folded until the scale-in";
    // Drops the start-up's lines, so that the sound looked for below must belong to the opening.
    trace.clear();
    Step(90);
    EXPECT_GT(ScreenAlpha(), 0.0f);
    EXPECT_LT(ScreenAlpha(), 1.0f);
    EXPECT_EQ(StartWidth(), 0.0f);
    EXPECT_FALSE(StartPressable()) << "a folded button takes no press";
    EXPECT_FALSE(Traced("play StartButton on SE1"));
    const int frames = 90 + StepThroughFadeIn();
    EXPECT_NEAR(frames, 180, 2) << "3 s at 60 frames a second";

    std::vector<float> widths;
    // The scale-in lasts 0.6 s, or 36 frames; 50 samples take in the overshoot and leave the last
    // one at rest. Each width is read before its step, so index 0 is the frame on which the fade
    // ended.
    for (int i = 0; i < 50; ++i) {
        widths.push_back(StartWidth());
        Step();
    }
    EXPECT_TRUE(Traced("play StartButton on SE1"));
    // 1.514 · 480 is about 727. The tolerance is there because the samples fall on whole frames
    // and may miss the exact peak.
    EXPECT_NEAR(*std::max_element(widths.begin(), widths.end()), 1.514f * kWidth, 5.0f) << "the overshoot";
    EXPECT_FLOAT_EQ(widths.back(), kWidth);
    const auto firstFull = std::find_if(widths.begin(), widths.end(), [&](float w) { return w >= kWidth; });
    EXPECT_NEAR(static_cast<int>(firstFull - widths.begin()), 6, 2) << "full width after about 0.1 s";
    EXPECT_TRUE(StartPressable());
}

TEST_F(TitleSceneTest, TheConfigButtonIsLiveOnlyAfterTheFadeInAndEveryClickOpensAMenu) {
    StartTitle(1);
    // One second into the three-second fade, where a click must neither write the log line nor
    // open a menu.
    Step(60);
    ClickConfig();
    Step(5);
    EXPECT_EQ(MenusOpen(), 0);
    EXPECT_EQ(CountLog("設定ボタンクリック"), 0);

    StepThroughFadeIn();
    Step();
    ClickConfig();
    ClickConfig();  // not filtered: two quick clicks open two menus
    EXPECT_EQ(CountLog("設定ボタンクリック"), 2);
    // A menu may need some frames to appear after its click, so this waits up to 10 of them and
    // leaves the verdict to the check below.
    for (int i = 0; i < 10 && MenusOpen() < 2; ++i) Step();
    EXPECT_EQ(MenusOpen(), 2);
    EXPECT_EQ(Find("ConfigHeading")->GetComponent<engine::Text>()->text, "設定");
}

TEST_F(TitleSceneTest, StartPlaysTheMapSoundAtOnceAndLoadsTheStageOnlyAfterTheFadeOutAndTheWait) {
    StartTitle();
    StepThroughFadeIn();
    // 40 frames outlast the 36 of the scale-in, so the button has its full size when it is
    // clicked.
    Step(40);
    trace.clear();
    engine::EventSystem::Click(Find("StartButton"));
    EXPECT_TRUE(Traced("play MapOpen on SE1"));
    Step(174);  // 2.9 s
    EXPECT_FALSE(Traced("scene loaded Quenhollow_Stage01"));
    EXPECT_GT(ScreenAlpha(), 0.95f);
    // 174 + 12 frames are 3.1 s, so the load is pinned between 2.9 s and 3.1 s after the click.
    Step(12);
    EXPECT_TRUE(Traced("scene loaded Quenhollow_Stage01"));
    EXPECT_EQ(ActiveScene(), "Quenhollow_Stage01");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(TitleSceneTest, ANumberWithNoSceneIsAnErrorBeforeAnyFade) {
    StartTitle();
    StepThroughFadeIn();
    engine::FindObjectOfType<TitleSceneManager>()->MoveScene(99);
    EXPECT_TRUE(log.Contains("TitleSceneManager.MoveScene: no scene has the number 99"));
    // Four seconds, longer than a valid move needs to reach its scene, so a fade or load that was
    // merely late would show up.
    Step(240);
    EXPECT_EQ(ScreenAlpha(), 0.0f) << "the title does not go dark";
    EXPECT_EQ(ActiveScene(), "Quenhollow_Title");
}

TEST_F(TitleSceneTest, AMoveWhoseTitleIsGoneBeforeItsWaitEndsLoadsNothing) {
    StartTitle();
    StepThroughFadeIn();
    engine::EventSystem::Click(Find("StartButton"));
    // One second into a move that takes about three. The 240 frames after the other scene is asked
    // for run past the point where the stage would have loaded.
    Step(60);
    engine::SceneManager::LoadScene("Quenhollow_Clear");
    Step(240);
    EXPECT_EQ(ActiveScene(), "Quenhollow_Clear");
    EXPECT_FALSE(Traced("scene loaded Quenhollow_Stage01"));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(TitleSceneTest, AFailedStartUpClearsTheScreenAndShowsWhy) {
    qhtest::TempAssets assets;
    assets.Write("Param/GameInfo.json", R"({"limitTime":600,"intervalNum":0})");
    // SetRoots replaces the whole list, so the usual roots are named again. The temporary folder
    // comes first, so its GameInfo.json is found before the shipped one while all other assets
    // still resolve. This must come after SetUp, which gives the runtime its own roots, and before
    // the start-up reads them.
    engine::Resources::SetRoots({assets.root().string(), QH_GENERATED_ASSETS, QH_SOURCE_ASSETS});
    StartTitle();
    Step(2);
    EXPECT_EQ(ScreenAlpha(), 0.0f) << "nothing black covers the message";
    // Two frames are too few for the fade and the scale-in, so full width here means that the
    // failure path unfolds the buttons itself, though they take no press.
    EXPECT_FLOAT_EQ(StartWidth(), 480.0f);
    ASSERT_NE(Find("StartupFailureLabel"), nullptr);
    EXPECT_FALSE(Find("StartButton")->GetComponent<engine::Button>()->interactable);
}

}  // namespace
