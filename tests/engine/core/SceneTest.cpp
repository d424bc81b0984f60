/*
 * Checks the active scene's view of its hierarchy: finding an object by name and listing the
 * roots. Both follow the parent links as they stand at the time of the call, so the tests change
 * those links, the active state and the destroyed mark, then ask again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

class SceneTest : public qhtest::TestWorld {
protected:
    // Asks for the active scene at every call, so no reference goes stale. It dereferences the
    // result, so a scene must have been built first.
    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
};

TEST_F(SceneTest, FindingByNameTakesTheFirstInHierarchyOrderThatIsActiveAndNotBeingDestroyed) {
    GameObject *nested = nullptr, *late = nullptr;
    BuildScene([&] {
        GameObject* first = GameObject::Create("First");
        GameObject* second = GameObject::Create("Second");
        late = GameObject::Create("Key", second->transform());
        nested = GameObject::Create("Key", first->transform());  // made later, but higher in the hierarchy
        // A third Key below nested: it would be found if the search skipped only nested itself and
        // still went into its children.
        GameObject::Create("Key", nested->transform());
    });
    EXPECT_EQ(scene().FindActive("Key"), nested);
    nested->SetActive(false);  // takes its own child out of the search too
    EXPECT_EQ(scene().FindActive("Key"), late);
    nested->SetActive(true);
    engine::Object::Destroy(nested);
    // No Step has run, so nested still exists; being marked for destruction is enough to hide it.
    EXPECT_EQ(scene().FindActive("Key"), late);  // its child goes with it
    EXPECT_EQ(scene().FindActive("Nobody"), nullptr);
}

TEST_F(SceneTest, TheRootObjectsFollowTheHierarchyAsObjectsAreMovedInAndOut) {
    GameObject *a = nullptr, *b = nullptr;
    BuildScene([&] {
        a = GameObject::Create("a");
        b = GameObject::Create("b");
        GameObject::Create("under a", a->transform());
    });
    auto names = [this] {
        std::vector<std::string> out;
        for (GameObject* go : scene().GetRootGameObjects()) out.push_back(go->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    b->transform()->SetParent(a->transform());
    // With a new parent, b is no longer a root, though it is still in the scene.
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));
    engine::Object::Destroy(a);
    Step();
    EXPECT_TRUE(names().empty());
    // Destroying a took along both its first child and b, which was moved under it later.
    EXPECT_TRUE(scene().objects().empty());
}

}  // namespace
