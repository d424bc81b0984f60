/*
 * Checks the placement maths and the bookkeeping of Transform: local values composed through
 * parents into world values, world setters converted back, reparenting, sibling order, lookup and
 * visits. The first test builds its objects inside a scene builder; the others share
 * TransformTest, whose SetUp loads an empty scene that the test bodies then fill. Computed
 * placements are compared with a tolerance, since turning by quaternions brings rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/LifecycleTestWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using coretest::LifecycleTest;
using engine::GameObject;

TEST_F(LifecycleTest, WorldPositionFollowsTheParent) {
    GameObject* child = nullptr;
    BuildScene([&] {
        auto* parent = GameObject::Create("p");
        parent->transform()->localPosition = engine::Vector3(1, 2, 3);
        parent->transform()->localRotation = engine::quat::Euler(0, 90, 0);
        child = GameObject::Create("c", parent->transform());
        child->transform()->localPosition = engine::Vector3(0, 0, 1);
    });
    // The parent's 90 degree yaw turns the child's local (0, 0, 1) into (1, 0, 0); adding the
    // parent's (1, 2, 3) gives (2, 2, 3).
    const engine::Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    // SetPosition takes a world position, so it has to undo the parent's shift and turn before it
    // stores a local one.
    child->transform()->SetPosition(engine::Vector3(0, 0, 0));
    EXPECT_NEAR(child->transform()->position().x, 0.0f, 1e-5f);
}

using engine::Transform;
using engine::Vector3;

// Measures the distance between the points, so 1e-5 bounds the whole offset and not each
// component. The streamed numbers show the actual vector when the check fails.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
}

// Keeps the order it is given, so tests can compare sibling order as plain lists of names.
std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
    std::vector<std::string> names;
    for (const Transform* t : transforms) names.push_back(t->gameObject()->name());
    return names;
}

class TransformTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Makes an empty scene the active one, so its roots() later lists just what the test
        // itself creates.
        BuildScene([] {});
    }
    // A parent moved, turned a quarter to the right and scaled twice.
    static Transform* PlacedParent() {
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->localPosition = Vector3(10, 0, 0);
        parent->localRotation = engine::quat::Euler(0, 90, 0);
        parent->localScale = Vector3(2.0f);
        return parent;
    }
};

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalValuesAsAsked) {
    Transform* parent = PlacedParent();
    Transform* kept = GameObject::Create("Kept")->transform();
    kept->localPosition = Vector3(0, 1, 0);
    // Without a second argument the world placement is kept: the local values are worked out anew
    // against a parent that is moved, turned and doubled.
    kept->SetParent(parent);
    ExpectNear(kept->position(), Vector3(0, 1, 0));
    ExpectNear(kept->forward(), Vector3(0, 0, 1));

    Transform* local = GameObject::Create("Local")->transform();
    local->localPosition = Vector3(0, 0, 1);
    // With false the local values stay as written and the world placement changes: (0, 0, 1)
    // doubles to (0, 0, 2), turns to (2, 0, 0) and, added to the parent's (10, 0, 0), lands at x =
    // 12.
    local->SetParent(parent, false);
    EXPECT_EQ(local->localPosition, Vector3(0, 0, 1));
    ExpectNear(local->position(), Vector3(12, 0, 0));  // one forward of the turned, doubled parent
    ExpectNear(local->forward(), Vector3(1, 0, 0));
    EXPECT_EQ(local->lossyScale(), Vector3(2.0f));

    local->SetParent(nullptr);  // back to the scene's roots, where it was in the world
    ExpectNear(local->localPosition, Vector3(12, 0, 0));
}

TEST_F(TransformTest, SettingAWorldPositionOrRotationUnderAParentLandsThere) {
    Transform* child = GameObject::Create("Child", PlacedParent())->transform();
    // The stored local position has to differ a good deal from this one: (3, 4, 5) is (-7, 4, 5)
    // from the parent, which turned back and halved is (-2.5, 2, -3.5).
    child->SetPosition(Vector3(3, 4, 5));
    child->SetRotation(engine::quat::Euler(0, 45, 0));
    // Read after SetRotation as well, so turning the child must not have shifted it.
    ExpectNear(child->position(), Vector3(3, 4, 5));
    ExpectNear(child->forward(), engine::quat::Euler(0, 45, 0) * Vector3(0, 0, 1));
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
    Transform* t = GameObject::Create("Turned")->transform();
    t->localRotation = engine::quat::Euler(0, 90, 0);  // facing +X
    t->Rotate(Vector3(90, 0, 0));                       // then pitch down about its own right
    // After the yaw the object's right is world -Z. Pitching about that axis takes forward from +X
    // to -Y and leaves right alone; a turn about the world's X axis would have left forward at +X.
    ExpectNear(t->forward(), Vector3(0, -1, 0));
    ExpectNear(t->right(), Vector3(0, 0, -1));
}

TEST_F(TransformTest, AnObjectCannotBecomeAChildOfItselfOrOfItsOwnDescendant) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* child = GameObject::Create("Child", root)->transform();
    Transform* grandchild = GameObject::Create("Grandchild", child)->transform();
    // Both calls are refused without an exception. A loop in the hierarchy would cut these objects
    // off from the scene's roots and give a walk up the parents no end.
    root->SetParent(grandchild);
    root->SetParent(root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), child);
    // Root is listed once, so the refused moves neither took it off the roots nor added it again.
    EXPECT_EQ(Names(engine::SceneManager::GetActiveScene()->roots()), (std::vector<std::string>{"Root"}));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndTheLastSiblingMovesToTheEnd) {
    Transform* parent = GameObject::Create("Parent")->transform();
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, parent);
    // Taking "a" from the front closes the gap, so index 0 now belongs to "b" and the count stays
    // at three.
    parent->Find("a")->SetAsLastSibling();
    EXPECT_EQ(Names(parent->children()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(parent->GetChild(0)->gameObject()->name(), "b");
    EXPECT_EQ(parent->childCount(), 3);

    GameObject::Create("Other");
    parent->SetAsLastSibling();  // a root moves to the end of the scene's roots
    EXPECT_EQ(Names(engine::SceneManager::GetActiveScene()->roots()), (std::vector<std::string>{"Other", "Parent"}));
}

TEST_F(TransformTest, FindLooksOnlyAmongTheDirectChildren) {
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child", parent)->transform();
    GameObject::Create("Grandchild", child);
    EXPECT_EQ(parent->Find("Child"), child);
    EXPECT_EQ(parent->Find("Grandchild"), nullptr);
    EXPECT_EQ(parent->Find("Parent"), nullptr);
}

TEST_F(TransformTest, AVisitGoesDownInHierarchyOrderAndSkipsWhatIsInactiveUnlessAsked) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    GameObject::Create("b1", b->transform());
    // Only b is switched off. b1 is not, yet the visit of active objects leaves it out together
    // with its parent.
    b->SetActive(false);
    std::vector<std::string> active, all;
    // The visit goes depth first, the object itself before its children: a1 comes before b,
    // although b is nearer to the root.
    root->VisitHierarchy(false, [&](GameObject* go) { active.push_back(go->name()); });
    root->VisitHierarchy(true, [&](GameObject* go) { all.push_back(go->name()); });
    EXPECT_EQ(active, (std::vector<std::string>{"Root", "a", "a1"}));
    EXPECT_EQ(all, (std::vector<std::string>{"Root", "a", "a1", "b", "b1"}));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentMakesAnObjectInactiveInTheHierarchyAndMovingOutWakesItAgain) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* child = GameObject::Create("Child");
    // The move leaves the child's own flag as it was; what changes is the state that also depends
    // on its parents. So activeSelf() and activeInHierarchy() disagree from here on.
    child->transform()->SetParent(hidden->transform());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Because the child's own flag stayed true, leaving the hidden parent is enough to make it
    // active again, with no call to SetActive.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

}  // namespace
