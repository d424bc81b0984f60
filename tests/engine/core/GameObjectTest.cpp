/*
 * Checks how a GameObject's active state governs its components: when they first wake, and whether
 * a search through the children finds them. Objects are switched off inside BuildScene, before the
 * load wakes anything. The Recorder lines in the fixture's events and the tags that the search
 * returns are the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/LifecycleTestWorld.h"

namespace {

using coretest::LifecycleTest;
using coretest::Recorder;
using engine::GameObject;

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = nullptr;
    BuildScene([&] {
        go = GameObject::Create("Late");
        go->AddComponent<Recorder>();
        go->SetActive(false);
    });
    Step();
    EXPECT_EQ(CountOf("Late:Awake"), 0);
    go->SetActive(true);
    EXPECT_EQ(CountOf("Late:Awake"), 1);
    go->SetActive(false);
    EXPECT_EQ(CountOf("Late:OnDisable"), 1);
    go->SetActive(true);
    // Three SetActive calls, on, off and on again, leave one Awake but two OnEnable: waking
    // happens once, enabling at both activations.
    EXPECT_EQ(CountOf("Late:Awake"), 1);
    EXPECT_EQ(CountOf("Late:OnEnable"), 2);
}

TEST_F(LifecycleTest, ComponentsInChildrenFollowHierarchyOrderAndSkipInactive) {
    GameObject* root = nullptr;
    BuildScene([&] {
        root = GameObject::Create("root");
        auto* a = GameObject::Create("a", root->transform());
        GameObject::Create("a1", a->transform())->AddComponent<Recorder>()->tag = "a1";
        auto* b = GameObject::Create("b", root->transform());
        b->AddComponent<Recorder>()->tag = "b";
        auto* c = GameObject::Create("c", root->transform());
        c->AddComponent<Recorder>()->tag = "c";
        c->SetActive(false);
    });
    std::vector<std::string> tags;
    for (auto* r : root->GetComponentsInChildren<Recorder>()) tags.push_back(r->tag);
    // The walk goes depth first: a1, under the first child, comes before b, although b is nearer
    // to the root.
    EXPECT_EQ(tags, (std::vector<std::string>{"a1", "b"}));
    // Passing true takes in inactive objects, so c joins a1 and b.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "a1");
}

}  // namespace
