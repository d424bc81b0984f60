/*
 * Checks awaiting LoadSceneAsync from a coroutine: the task stays pending until a frame step
 * switches scenes, and an unregistered name fails in the call itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/SceneLoadAsync.h"
#include "engine/tasks/Task.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Task;

class TaskAsyncLoadTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] { engine::GameObject::Create("old"); });
    }
};

TEST_F(TaskAsyncLoadTest, ASceneLoadEndsOnceTheNewSceneIsBuiltAndItsObjectsAreAwake) {
    engine::SceneManager::RegisterScene("AsyncNext", [] { engine::GameObject::Create("fresh"); });
    // Captures nothing and takes its output by pointer, because parameters are copied into the
    // coroutine frame while captures stay in the lambda object.
    auto move = [](std::string* sceneSeen) -> Task<> {
        co_await engine::LoadSceneAsync("AsyncNext");
        *sceneSeen = engine::SceneManager::GetActiveScene()->name();
    };
    std::string seen;
    Task<> task = move(&seen);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "TestScene");
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(seen, "AsyncNext");
    EXPECT_NE(engine::SceneManager::GetActiveScene()->FindActive("fresh"), nullptr);
}

TEST_F(TaskAsyncLoadTest, AnUnknownSceneThrowsAtTheCall) {
    // The exception leaves the call directly instead of being stored in the returned task, and no
    // load is left pending.
    EXPECT_THROW({ Task<> t = engine::LoadSceneAsync("NoSuchScene"); }, std::invalid_argument);
    EXPECT_FALSE(runtime->world().SceneLoadPending());
}

}  // namespace
