/*
 * Checks that engine::LoadAsync hands back an unfinished task which a single frame completes, with
 * the template for a registered path and with null, not an exception, for an unknown one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/tasks/Task.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Task;
using engine::Time;

class ResourcesAsyncTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] {});
    }
};

TEST_F(ResourcesAsyncTest, AResourceLoadEndsInTheNextFrameWithTheResourceOrNull) {
    engine::Resources::RegisterTemplate("Prefabs/Test/AsyncThing", [] { return engine::GameObject::Create("thing"); });
    const int64_t startFrame = Time::frameCount;
    std::string path = "Prefabs/Test/AsyncThing";
    Task<std::shared_ptr<engine::Template>> found = engine::LoadAsync<engine::Template>(path);
    path = "changed after the call";  // the load keeps its own copy of the path
    Task<std::shared_ptr<engine::Template>> missing = engine::LoadAsync<engine::Template>("Prefabs/Test/Nothing");
    // Holds even though the template is already registered: the result is never ready within the
    // call itself.
    EXPECT_FALSE(found.IsCompleted());
    Step();
    EXPECT_EQ(Time::frameCount, startFrame + 1);
    ASSERT_TRUE(found.IsCompleted());
    // Read only after the assertion above, so that the test never asks an unfinished task for its
    // result.
    auto tpl = found.Result();
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->path, "Prefabs/Test/AsyncThing");
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Result(), nullptr);
}

}  // namespace
