/*
 * Casts rays at box and sphere colliders and checks which object is hit and how far away. Each
 * test builds its scene through the TestWorld fixture, mostly with BoxAt along the +Z line that
 * kAlongZ follows, then changes it if needed and casts. HitName turns the result into an object
 * name where only the identity matters, while tests of distance use the raycast result directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::SphereCollider;
using engine::Vector3;

// From the origin straight down +Z, where the tests place their shapes.
const Ray kAlongZ{Vector3(0.0f), Vector3(0, 0, 1)};

// The collider keeps its default size of one unit, so a box at z = 5 reaches from 4.5 to 5.5 and
// is hit at 4.5.
GameObject* BoxAt(const std::string& name, float z) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = Vector3(0, 0, z);
    go->AddComponent<BoxCollider>();
    return go;
}

class PhysicsTest : public qhtest::TestWorld {
protected:
    // Gives "" for a miss, so a hit and a miss can be checked with the same comparison. Objects in
    // these tests therefore need names that are not empty.
    std::string HitName(const Ray& ray = kAlongZ, float maxDistance = 1e9f) {
        auto hit = Physics::Raycast(ray, maxDistance);
        return hit ? hit->collider->gameObject()->name() : "";
    }
};

TEST_F(PhysicsTest, ARayHitsTheNearestColliderWhateverTheOrderTheyWereMadeIn) {
    BuildScene([] {
        // Far is made first, so taking the first collider found would give the wrong name. Aside
        // would be nearest of all, but it covers x from 2.5 to 3.5.
        BoxAt("Far", 10);
        BoxAt("Near", 5);
        BoxAt("Aside", 2)->transform()->localPosition.x = 3;  // off the ray
    });
    auto hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "Near");
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);  // the unit box's near face
    EXPECT_NEAR(glm::distance(hit->point, Vector3(0, 0, 4.5f)), 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, ARayPassesThroughWhatCannotBeHit) {
    struct Case {
        const char* what;
        std::function<void(GameObject* nearBox)> makeUnhittable;
    };
    const Case cases[] = {
        {"an inactive object", [](GameObject* go) { go->SetActive(false); }},
        {"an object under an inactive parent",
         [](GameObject* go) {
             // The box itself stays active here; only its parent is switched off.
             GameObject* parent = GameObject::Create("Parent");
             go->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         }},
        {"a disabled collider", [](GameObject* go) { go->GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"the Ignore Raycast layer", [](GameObject* go) { go->SetLayer(engine::Layers::IgnoreRaycast); }},
    };
    for (const Case& c : cases) {
        GameObject* nearBox = nullptr;
        // Builds the scene anew for each case, so one case's change does not carry over to the
        // next.
        BuildScene([&] {
            BoxAt("Far", 10);
            nearBox = BoxAt("Near", 5);
        });
        c.makeUnhittable(nearBox);
        // Expecting Far and not a miss shows that the ray carries on behind the box it ignores.
        EXPECT_EQ(HitName(), "Far") << c.what;
    }
}

TEST_F(PhysicsTest, ARayMissesWhatLiesPastItsDistanceOrBehindItsOrigin) {
    BuildScene([] {
        BoxAt("Ahead", 5);
        BoxAt("Behind", -5);
    });
    EXPECT_EQ(HitName(kAlongZ, 4.4f), "");
    EXPECT_EQ(HitName(kAlongZ, 4.5f), "Ahead");  // the distance itself still counts
    // From z = -3 the face of Ahead is 7.5 away, past the limit of 1, and Behind ends at -4.5,
    // behind the origin.
    EXPECT_EQ(HitName(Ray{Vector3(0, 0, -3), Vector3(0, 0, 1)}, 1.0f), "");
    EXPECT_EQ(HitName(Ray{Vector3(0, 0, 20), Vector3(0, 0, 1)}), "");
}

TEST_F(PhysicsTest, ABoxFollowsItsObjectsPlacementRotationAndScaleAndItsCentre) {
    struct Case {
        const char* what;
        std::function<void(GameObject* box)> place;
        float distance;  // to the box at z = 5
    };
    // Each distance is the box's middle less its half depth along the ray: 5 - 1 when scaled
    // twice, 5 - 1.5 under the parent scaled by 3 in z, and 5 + 2 - 0.5 with the centre moved.
    const Case cases[] = {
        {"as made", [](GameObject*) {}, 4.5f},
        {"scaled twice", [](GameObject* go) { go->transform()->localScale = Vector3(2.0f); }, 4.0f},
        {"under a scaled parent",
         [](GameObject* go) {
             GameObject* parent = GameObject::Create("Parent");
             parent->transform()->localScale = Vector3(1, 1, 3);
             go->transform()->SetParent(parent->transform());
         },
         3.5f},
        // A cube turned 45 degrees shows the ray its edge, half a diagonal in front of its middle.
        {"turned about Y", [](GameObject* go) { go->transform()->localRotation = engine::quat::Euler(0, 45, 0); },
         5.0f - std::sqrt(0.5f)},
        {"with its centre moved on",
         [](GameObject* go) { go->GetComponent<BoxCollider>()->center = Vector3(0, 0, 2); }, 6.5f},
    };
    for (const Case& c : cases) {
        GameObject* box = nullptr;
        BuildScene([&] { box = BoxAt("Box", 5); });
        c.place(box);
        auto hit = Physics::Raycast(kAlongZ);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
    }
}

TEST_F(PhysicsTest, ASphereTakesItsObjectsLargestScaleAndIsMissedBesideIt) {
    SphereCollider* sphere = nullptr;
    BuildScene([&] {
        GameObject* go = GameObject::Create("Ball");
        go->transform()->localPosition = Vector3(0, 0, 5);
        // The largest scale is negative, so it must be picked by size without its sign. Taking 1
        // instead would put the hit at 4.5.
        go->transform()->localScale = Vector3(1, -3, 1);
        sphere = go->AddComponent<SphereCollider>();
    });
    auto hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);  // radius 0.5 times 3
    // The radius of 1.5 holds sideways too, though the x scale is 1: a ray at 1.6 misses and one
    // at 1.4 hits.
    EXPECT_EQ(HitName(Ray{Vector3(1.6f, 0, 0), Vector3(0, 0, 1)}), "");
    EXPECT_EQ(HitName(Ray{Vector3(1.4f, 0, 0), Vector3(0, 0, 1)}), "Ball");
    // Asks the collider directly, without Physics; the ball ends at z = 6.5 and the ray starts at
    // 10.
    EXPECT_FALSE(sphere->Intersect(Ray{Vector3(0, 0, 10), Vector3(0, 0, 1)}));  // behind the ray
}

}  // namespace
