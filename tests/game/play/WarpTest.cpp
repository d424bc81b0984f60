/*
 * Warps the rig between spots and checks the order of the steps as well as the result. SetUp turns
 * and zooms the view after the first warp so that each reset can be seen. Watch records the rig
 * from inside the spot's notification, which separates what is done before subscribers run from
 * what follows. The last tests cover a warp to the same spot, one with the blocking flags up and
 * one to a spot without a marker.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/fps/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

// The play scene after its first warp, with the view turned and zoomed away from the normal.
class WarpTest : public qhtest::PlayTestWorld {
protected:
    void SetUp() override {
        PlayTestWorld::SetUp();
        StartPlayScene();
        Step(3);
        ASSERT_EQ(CountLog("Intialize Complete"), 1);
        camera->fieldOfView = 30.0f;
        camera->transform()->localRotation = engine::quat::Euler(25.0f, 0, 0);
        // The markers face multiples of 30 degrees, so a yaw of 77 matches none of them and a
        // missing turn shows.
        rig->transform()->localRotation = engine::quat::Euler(0, 77.0f, 0);
    }
    engine::CharacterController* body() const { return rig->GetComponent<engine::CharacterController>(); }
    engine::FirstPersonController* look() const { return rig->GetComponent<engine::FirstPersonController>(); }
    // The first warp has already played the sound, so tests compare with a count taken beforehand
    // and not with zero.
    int Warps() const { return CountTrace("play Warp on SE1"); }

    // What the rig looked like when the spot's subscribers ran.
    struct Seen {
        Spot spot;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Quaternion cameraLocal;
        float fov;
        bool bodyOn;
        int warpSounds;
    };
    std::vector<Seen> seen;
    int deliveries = 0;
    // The caller keeps the returned Disposable for as long as it wants to watch. Resetting the
    // counter makes the callback skip this subscription's first delivery.
    engine::Disposable Watch() {
        deliveries = 0;
        return game().NowSpot.Subscribe([this](const Spot& s) {
            if (deliveries++ == 0) return;  // the value delivered on subscribing
            seen.push_back({s, rig->transform()->position(), rig->transform()->rotation(),
                            camera->transform()->localRotation, camera->fieldOfView, body()->enabled(), Warps()});
        });
    }
};

// Takes the absolute value because q and -q are the same rotation. The tolerance lets rotations up
// to about half a degree apart pass as equal.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

TEST_F(WarpTest, TheRigIsPlacedFacedLevelAndUnzoomedBeforeTheSpotIsToldAndTheSoundComesLast) {
    engine::Disposable watching = Watch();
    const int warpsBefore = Warps();
    gm().MovePlayerPosition(Spot::No04);
    ASSERT_EQ(seen.size(), 1u);
    const Seen& s = seen[0];
    EXPECT_EQ(s.spot, Spot::No04);
    // Spot No04 is entry 3, the marker at (30, 0, 0) facing 90 degrees.
    EXPECT_EQ(s.position, markers[3]->transform()->position());
    EXPECT_TRUE(SameRotation(s.rotation, markers[3]->transform()->rotation()));
    EXPECT_TRUE(SameRotation(s.cameraLocal, engine::quat::Identity()));
    EXPECT_FLOAT_EQ(s.fov, params->FOV_NOR);
    EXPECT_TRUE(s.bodyOn);
    // Seen from inside the notification the sound has not played yet; the next check finds it once
    // the call has returned.
    EXPECT_EQ(s.warpSounds, warpsBefore);  // not yet
    EXPECT_EQ(Warps(), warpsBefore + 1);
    // The look restarts from the new facing.
    EXPECT_TRUE(SameRotation(look()->m_MouseLook.characterTargetRot(), rig->transform()->localRotation));
    // The mouse look keeps its own target rotations. If they were not reset with the rig, the next
    // look update would turn the view back.
    EXPECT_TRUE(SameRotation(look()->m_MouseLook.cameraTargetRot(), engine::quat::Identity()));
}

TEST_F(WarpTest, AWarpToTheSpotAlreadyHeldTellsNobodyButStillResetsAndSounds) {
    engine::Disposable watching = Watch();
    const int warpsBefore = Warps();
    gm().MovePlayerPosition(Spot::No01);
    // The first warp already left the spot at No01, so its value does not change and nothing is
    // sent.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(rig->transform()->position(), markers[0]->transform()->position());
    EXPECT_TRUE(SameRotation(rig->transform()->rotation(), markers[0]->transform()->rotation()));
    EXPECT_TRUE(SameRotation(camera->transform()->localRotation, engine::quat::Identity()));
    EXPECT_FLOAT_EQ(camera->fieldOfView, params->FOV_NOR);
    EXPECT_EQ(Warps(), warpsBefore + 1);
}

TEST_F(WarpTest, TheWarpChecksNoFlag) {
    // Three of these flags refuse presses on objects, but the warp itself must go through with all
    // four up.
    game().NowItemOpenFlg = game().NowMapOpenFlg = game().NowGameOverFlg = game().NowClearFlg = true;
    gm().MovePlayerPosition(Spot::No08);
    EXPECT_EQ(game().NowSpot.Value(), Spot::No08);
    EXPECT_EQ(rig->transform()->position(), markers[7]->transform()->position());
}

TEST_F(WarpTest, ASpotWithoutAMarkerLeavesTheRigWhereItWasWithItsBodyOff) {
    const engine::Vector3 before = rig->transform()->position();
    // Leaves entries 0 to 2, so the lookup for No05, entry 4, throws.
    gm()._spotObjList.resize(3);
    EXPECT_THROW(gm().MovePlayerPosition(Spot::No05), std::out_of_range);
    EXPECT_EQ(rig->transform()->position(), before);
    // The character controller is switched off before the marker is looked up, while the move and
    // the spot change come after it. The exception therefore leaves position and spot untouched
    // but the body off.
    EXPECT_FALSE(body()->enabled());
    EXPECT_EQ(game().NowSpot.Value(), Spot::No01);
}

}  // namespace
