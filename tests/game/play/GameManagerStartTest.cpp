/*
 * Follows the start of a play: the manager raises its own start-up flag, resets the play and waits
 * for the remaining flags, then warps the rig to the first spot. Play time counts from the warp
 * on, while a tick once a second turns it into remaining time and declares the game over. Tests
 * either let the start-up finish or hold it, which keeps play time still so that it can be set by
 * hand. Values the reset reads, such as the limit, have to be set before the scene starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LogSink.h"
#include "engine/core/Time.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/play/SceneManagers.h"
#include "tests/game/data/TempAssets.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

using Quenhollow::ApplicationEntryPoint;

constexpr const char* kGameOverTemplate = "Prefabs/Dialogs/GameOverDialog/GameOverDialogPrefab";

class GameManagerStartTest : public qhtest::PlayTestWorld {
protected:
    engine::Vector3 RigPosition() const { return rig->transform()->position(); }
    // The log line serves as the sign of the warp, so it works without comparing positions.
    bool Warped() const { return CountLog("Intialize Complete") > 0; }
};

TEST_F(GameManagerStartTest, AStartRaisesItsFlagResetsThePlayAndWarpsToTheFirstSpot) {
    StartPlayScene();
    // Building the scene doesn't raise the flag; the first step does, when the manager starts.
    EXPECT_FALSE(ApplicationEntryPoint::InitializedList().at(InitItem::TimelineManager));
    Step();
    EXPECT_TRUE(ApplicationEntryPoint::InitializedList().at(InitItem::TimelineManager));
    EXPECT_EQ(game().RemainTime.Value(), 600);
    EXPECT_EQ(game().HintText, std::optional<std::string>(""));
    Step(2);
    ASSERT_EQ(CountLog("Intialize Complete"), 1);
    EXPECT_EQ(RigPosition(), markers[0]->transform()->position());
    EXPECT_EQ(game().NowSpot.Value(), Spot::No01);
    EXPECT_EQ(CountTrace("play Warp on SE1"), 1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, params->FOV_NOR);
}

TEST_F(GameManagerStartTest, WhileAFlagIsFalseThePlayWaitsUnwarpedButTheTickRuns) {
    StartPlayScene();
    HoldStartup();
    Step();
    // Set after the first step, because the reset at the manager's start would put it back to
    // zero.
    game().CountTime = 10.0f;
    StepSeconds(3.0f);
    EXPECT_FALSE(Warped());
    EXPECT_EQ(RigPosition(), engine::Vector3(-5, 0, -5));
    EXPECT_EQ(game().RemainTime.Value(), 590);  // the tick took the play time it found
    EXPECT_FLOAT_EQ(game().CountTime, 10.0f);   // nothing counts before the warp

    // This is the flag being held back; with it the wait ends and the warp follows within two
    // steps.
    ApplicationEntryPoint::SetInitializedFlg(InitItem::LoadMasterData, true);
    Step(2);
    EXPECT_TRUE(Warped());
    EXPECT_EQ(RigPosition(), markers[0]->transform()->position());
}

TEST_F(GameManagerStartTest, AFailedStartUpEndsTheWaitWithNoLineOfItsOwnAndNoWarp) {
    // The empty asset folder must be in use before the scene starts, since the start-up reads its
    // texts from there.
    qhtest::TempAssets empty;  // no tables: the start-up fails at its first text
    empty.Use();
    withSound = false;
    StartPlayScene();
    // Makes sure the start-up really failed; one that was merely slow would also leave the play
    // unwarped.
    ASSERT_TRUE(ApplicationEntryPoint::StartupFailure().has_value());
    StepSeconds(5.0f);
    // The start-up's own exception is the one line: the play adds no error of its own.
    int failures = 0;
    for (const auto& e : log.entries) failures += e.level == engine::LogLevel::Error || e.level == engine::LogLevel::Exception;
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Warped());
    EXPECT_EQ(RigPosition(), engine::Vector3(-5, 0, -5));
    EXPECT_FLOAT_EQ(game().CountTime, 0.0f);
}

TEST_F(GameManagerStartTest, PlayTimeRunsInScaledTimeFromTheWarpOnUntilClearOrGameOver) {
    StartPlayScene();
    HoldStartup();
    StepSeconds(1.0f);
    // A full second has passed but play time hasn't begun, because the warp is still held back.
    EXPECT_FLOAT_EQ(game().CountTime, 0.0f);
    ApplicationEntryPoint::SetInitializedFlg(InitItem::LoadMasterData, true);
    Step(2);
    ASSERT_TRUE(Warped());

    float before = game().CountTime;
    Step(60);
    EXPECT_NEAR(game().CountTime - before, 1.0f, 1e-3f);

    engine::Time::timeScale = 0.5f;
    before = game().CountTime;
    Step(60);
    // At half speed 60 frames are one real second but only 0.5 seconds of play time.
    EXPECT_NEAR(game().CountTime - before, 0.5f, 1e-3f);
    engine::Time::timeScale = 1.0f;

    game().NowClearFlg = true;
    before = game().CountTime;
    Step(30);
    EXPECT_FLOAT_EQ(game().CountTime, before);
    // Lowered before the other flag goes up, so that each one is shown to stop the time by itself.
    game().NowClearFlg = false;
    game().NowGameOverFlg = true;
    Step(30);
    EXPECT_FLOAT_EQ(game().CountTime, before);
}

// One tick over a play time set by hand, in the starting state (so nothing else moves the time).
struct TickCase {
    const char* name;
    int32_t limitTime;
    float countTime;
    int32_t remaining;
    bool gameOver;
};

class TickTest : public GameManagerStartTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, TheTickTruncatesThePlayTimeClampsAtZeroAndDeclaresGameOverBelowOne) {
    const TickCase& c = GetParam();
    // The reset reads the limit when the manager starts, so it has to be in place before the scene
    // does.
    params->limitTime = c.limitTime;
    StartPlayScene();
    HoldStartup();
    Step();  // the game manager starts: the tick is subscribed, the play reset
    game().CountTime = c.countTime;
    StepSeconds(1.0f);  // exactly the first tick
    EXPECT_EQ(game().RemainTime.Value(), c.remaining);
    EXPECT_EQ(game().NowGameOverFlg, c.gameOver);
    Step(5);
    EXPECT_EQ(CountInstances(kGameOverTemplate), c.gameOver ? 1 : 0);
}

// 59.99 is cut to 59 and leaves 60 - 59 = 1, so the play goes on; 75.5 would leave -15, which is
// shown as 0. The lowest limit minus 3 doesn't fit 32 bits, and wrapped round it would be a huge
// remaining time with no game over. 1e12 is too large to convert to a 32-bit integer directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickTest,
    ::testing::Values(TickCase{"JustBeforeTheLimit", 60, 59.99f, 1, false}, TickCase{"AtTheLimit", 60, 60.0f, 0, true},
                      TickCase{"PastTheLimitShowsZero", 60, 75.5f, 0, true}, TickCase{"NoTimeAtAll", 0, 0.0f, 0, true},
                      TickCase{"ANegativeLimit", -5, 0.0f, 0, true},
                      TickCase{"TheLowestLimitDoesNotWrapRound", std::numeric_limits<int32_t>::min(), 3.0f, 0, true},
                      TickCase{"APlayTimeBeyondEveryInteger", 600, 1e12f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerStartTest, WithNoTimeTheFirstTickEndsThePlayAndLaterTicksDoNothing) {
    params->limitTime = 0;
    StartPlayScene();
    Step();
    StepSeconds(0.9f);
    EXPECT_FALSE(game().NowGameOverFlg);  // one period after the start, not before
    StepSeconds(0.2f);
    EXPECT_TRUE(game().NowGameOverFlg);
    StepSeconds(4.0f);
    // Several more tick periods have passed, and the end of the play was still declared just once.
    EXPECT_EQ(CountInstances(kGameOverTemplate), 1);
    EXPECT_EQ(game().RemainTime.Value(), 0);
}

TEST_F(GameManagerStartTest, OnceTheClearIsRecordedTheTimeFreezesAndNoGameOverFollows) {
    params->limitTime = 3;
    StartPlayScene();
    Step(3);
    ASSERT_TRUE(Warped());
    StepSeconds(1.1f);
    const int32_t frozen = game().RemainTime.Value();
    // Recording this event counts as the clear. The 6 seconds that follow are twice the limit, so
    // an unfrozen clock would certainly have run out.
    game().NowUnlockedScenarios.push_back(999);
    StepSeconds(6.0f);
    EXPECT_EQ(game().RemainTime.Value(), frozen);
    EXPECT_FALSE(game().NowGameOverFlg);
    EXPECT_EQ(CountInstances(kGameOverTemplate), 0);
}

TEST_F(GameManagerStartTest, RunPastTheLimitThePlayEndsInTheGameOverDialog) {
    params->limitTime = 2;
    StartPlayScene();
    // Twice the limit, which leaves room for the steps before the warp and for the tick that
    // notices the end.
    StepSeconds(4.0f);
    EXPECT_TRUE(game().NowGameOverFlg);
    EXPECT_EQ(game().RemainTime.Value(), 0);
    EXPECT_EQ(CountInstances(kGameOverTemplate), 1);
}

// Records the remaining time from the play scene's first active step on.
class RemainProbe : public engine::Component {
public:
    std::vector<int32_t> seen;

protected:
    // Subscribes in Awake, before the manager's start resets the play, so the probe also sees the
    // value from before the reset. Tying the subscription to the component ends it with the probe,
    // whose pointer the callback uses.
    void Awake() override {
        Quenhollow::RequireGameManager()
            .oneGame.RemainTime.Subscribe([this](const int32_t& v) { seen.push_back(v); })
            .AddTo(this);
    }
};

class EarlySubscriberTest : public GameManagerStartTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(EarlySubscriberTest, SeesSixtyAtOnceThenTheLimitWhenItDiffers) {
    params->limitTime = GetParam();
    RemainProbe* probe = nullptr;
    // The probe is created while StartPlayScene runs, so the captured local variable is still
    // alive.
    extraContent = [&probe] { probe = engine::GameObject::Create("Probe")->AddComponent<RemainProbe>(); };
    StartPlayScene();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seen, std::vector<int32_t>{60});  // before the game manager has started
    Step();
    // With a limit of 60 the reset sets the value already there, and subscribers aren't told of an
    // unchanged value.
    const std::vector<int32_t> expected = GetParam() == 60 ? std::vector<int32_t>{60} : std::vector<int32_t>{60, GetParam()};
    EXPECT_EQ(probe->seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Limits, EarlySubscriberTest, ::testing::Values(600, 60),
                         [](const auto& info) { return std::to_string(info.param) + "Seconds"; });

TEST_F(GameManagerStartTest, TheResetKeepsTheTwoValueObjectsAndReplacesTheRest) {
    StartPlayScene();
    Step(3);
    std::vector<Spot> spots;
    engine::Disposable keep = game().NowSpot.Subscribe([&spots](const Spot& s) { spots.push_back(s); });
    game().NowItemOpenFlg = game().NowGameOverFlg = true;
    game().NowPickedUpItemIds = {1, 2};
    game().NowUnlockedScenarios = {3};
    game().CountTime = 42.0f;
    game().HintText = "hint";
    game().InitInfo();
    EXPECT_FALSE(game().NowItemOpenFlg);
    EXPECT_FALSE(game().NowGameOverFlg);
    EXPECT_TRUE(game().NowPickedUpItemIds.empty());
    EXPECT_TRUE(game().NowUnlockedScenarios.empty());
    EXPECT_FLOAT_EQ(game().CountTime, 0.0f);
    EXPECT_EQ(game().HintText, std::optional<std::string>(""));
    gm().MovePlayerPosition(Spot::No02);
    // No01 came at once on subscribing and No02 from the warp; the reset in between sent nothing,
    // so it leaves the current spot alone.
    EXPECT_EQ(spots, (std::vector<Spot>{Spot::No01, Spot::No02}));  // the subscription survived

    // Without the designer values the reset stops where it reads the limit.
    game().NowMapOpenFlg = true;
    game().NowPickedUpItemIds = {7};
    gm()._GISO = nullptr;
    // The throw comes midway through the reset: the flags are already cleared, but the list of
    // held items is replaced only after the limit has been read, so it still has the 7.
    EXPECT_THROW(game().InitInfo(), std::runtime_error);
    EXPECT_FALSE(game().NowMapOpenFlg);
    EXPECT_EQ(game().NowPickedUpItemIds, std::vector<int32_t>{7});
}

}  // namespace
