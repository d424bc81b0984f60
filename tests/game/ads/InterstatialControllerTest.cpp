/*
 * Checks the restart that shows no ad: the controller sets the clock running, waits half a second
 * and loads the stage. One of its two entry points also hides the restart button. The trace tells
 * when the stage has loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/InterstatialController.h"
#include "game/data/Const.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::InterstatialController;

// The ad-free restart: a clear-like scene with the controller and its restart button.
class InterstatialControllerTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] {
            button = engine::GameObject::Create("RestartButton");
            auto* c = engine::GameObject::Create("InterstatialController")->AddComponent<InterstatialController>();
            c->restartButton = button.Get();
            controller = c;
        });
        Step();
    }
    static std::string Stage() { return Quenhollow::Const::sceneNameDict.at(SceneName::Main); }

    engine::Ref<engine::GameObject> button;
    engine::Ref<InterstatialController> controller;
};

TEST_F(InterstatialControllerTest, ItsInitialisationSaysSoInTheLog) {
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_TRUE(log.Contains("Mobile Ads SDK initialized"));
}

TEST_F(InterstatialControllerTest, SceneLoadProcHidesTheButtonAndNextSceneLoadDoesNot) {
    // This call has to come first: once SceneLoadProc has hidden the button, nothing could be
    // learned from NextSceneLoad leaving it alone.
    controller->NextSceneLoad();
    EXPECT_TRUE(button->activeSelf());
    controller->SceneLoadProc();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(InterstatialControllerTest, TheStageLoadsHalfASecondLaterEvenWhenTheClockWasStopped) {
    engine::Time::timeScale = 0.0f;
    controller->NextSceneLoad();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Still 0.05 s short of the delay; the next 0.1 s brings the total to 0.55 s and passes it.
    StepSeconds(0.45f);
    EXPECT_FALSE(Traced("scene loaded " + Stage()));
    StepSeconds(0.1f);
    EXPECT_EQ(CountTrace("scene loaded " + Stage()), 1);
}

TEST_F(InterstatialControllerTest, DestroyedWithinTheHalfSecondItLoadsNothing) {
    controller->NextSceneLoad();
    StepSeconds(0.2f);
    // Only the component is destroyed, not its GameObject, and that must be enough to cancel the
    // load.
    engine::Object::Destroy(controller.Get());
    // 1.2 s after the call, well past the half second, so a load still pending would have been
    // traced.
    StepSeconds(1.0f);
    EXPECT_FALSE(Traced("scene loaded " + Stage()));
}

}  // namespace
