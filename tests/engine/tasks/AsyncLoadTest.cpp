#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/SceneLoadAsync.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/tasks/Task.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Task;
using engine::Time;

class TaskAsyncLoadTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] { engine::GameObject::Create("old"); });
    }
};

TEST_F(TaskAsyncLoadTest, ASceneLoadEndsOnceTheNewSceneIsBuiltAndItsObjectsAreAwake) {
    engine::SceneManager::RegisterScene("AsyncNext", [] { engine::GameObject::Create("fresh"); });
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
    EXPECT_THROW({ Task<> t = engine::LoadSceneAsync("NoSuchScene"); }, std::invalid_argument);
    EXPECT_FALSE(runtime->world().SceneLoadPending());
}

TEST_F(TaskAsyncLoadTest, AResourceLoadEndsInTheNextFrameWithTheResourceOrNull) {
    engine::Resources::RegisterTemplate("Prefabs/Test/AsyncThing", [] { return engine::GameObject::Create("thing"); });
    const int64_t startFrame = Time::frameCount;
    std::string path = "Prefabs/Test/AsyncThing";
    Task<std::shared_ptr<engine::Template>> found = engine::LoadAsync<engine::Template>(path);
    path = "changed after the call";  // the load keeps its own copy of the path
    Task<std::shared_ptr<engine::Template>> missing = engine::LoadAsync<engine::Template>("Prefabs/Test/Nothing");
    EXPECT_FALSE(found.IsCompleted());
    Step();
    EXPECT_EQ(Time::frameCount, startFrame + 1);
    ASSERT_TRUE(found.IsCompleted());
    auto tpl = found.Result();
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->path, "Prefabs/Test/AsyncThing");
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Result(), nullptr);
}

}  // namespace
