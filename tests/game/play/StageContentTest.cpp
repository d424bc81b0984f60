/*
 * Checks the shipped stage scene against a table of its puzzle objects and against the wiring the
 * game manager relies on. SetUp starts the stage in language 0 and runs no frame, so the tests see
 * it as built, before the first warp. The object tests walk kObjects, find each object by name and
 * compare its controller and its distance to the spot markers with the row. The other tests cover
 * the markers, the hidden opened looks, the player rig and the head-up display.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/fps/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/play/CameraZoomController.h"
#include "game/play/InfoItemTouchController.h"
#include "game/play/LetterTouchController.h"
#include "game/play/LockedItemTouchController.h"
#include "game/play/MovePositionController.h"
#include "game/play/PickupItemTouchController.h"
#include "game/play/QuestionItemTouchController.h"
#include "game/play/SpotListController.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using namespace Quenhollow;

// Chooses which touch controller CarriesIdAndSpot looks for; NumberLock stands for the
// QuestionItemTouchController.
enum class Kind { NumberLock, Locked, Pickup, Info, Letter };

// One expected object. Ids are counted per kind, so Code_SupplyCabinet and Info_DutyBoard can both
// have id 1. The spot is used for the distance check of every kind, but compared with the
// controller only for number locks, locked objects and infos.
struct StageObject {
    const char* name;
    Kind kind;
    int id;
    Spot spot;
};

// The walkthrough's table of the stage's objects.
const std::vector<StageObject> kObjects = {
    {"Code_SupplyCabinet", Kind::NumberLock, 1, Spot::No01}, {"Info_FloorPlan", Kind::Info, 0, Spot::No01},
    {"Info_DutyBoard", Kind::Info, 1, Spot::No01},           {"Letter_LockdownNotice", Kind::Letter, 0, Spot::No01},
    {"Letter_DayCrewNote", Kind::Letter, 1, Spot::No01},     {"Lock_FanGrille", Kind::Locked, 0, Spot::No02},
    {"Info_FanPlate", Kind::Info, 2, Spot::No02},            {"Letter_VentilationLog", Kind::Letter, 2, Spot::No02},
    {"Code_Footlocker", Kind::NumberLock, 0, Spot::No03},    {"Info_AlarmClock", Kind::Info, 3, Spot::No03},
    {"Letter_BunkNote", Kind::Letter, 3, Spot::No03},        {"Letter_RinaDiary", Kind::Letter, 4, Spot::No03},
    {"Lock_FuseBox", Kind::Locked, 1, Spot::No04},           {"Info_Generator", Kind::Info, 4, Spot::No04},
    {"Pickup_Wrench", Kind::Pickup, 0, Spot::No04},          {"Letter_PowerLog", Kind::Letter, 5, Spot::No04},
    {"Letter_SafetyNotice", Kind::Letter, 6, Spot::No04},    {"Code_Console", Kind::NumberLock, 2, Spot::No05},
    {"Info_CameraWall", Kind::Info, 5, Spot::No05},          {"Letter_ConsoleNotice", Kind::Letter, 7, Spot::No05},
    {"Letter_NightNotes", Kind::Letter, 8, Spot::No05},      {"Lock_CoolantValve", Kind::Locked, 2, Spot::No06},
    {"Info_TubeHall", Kind::Info, 6, Spot::No06},            {"Letter_SafetyCard", Kind::Letter, 9, Spot::No06},
    {"Letter_Checklist", Kind::Letter, 10, Spot::No06},      {"Lock_KeeperLocker", Kind::Locked, 3, Spot::No07},
    {"Info_KeyBoard", Kind::Info, 7, Spot::No07},            {"Info_PhotoFrame", Kind::Info, 8, Spot::No07},
    {"Pickup_Fuse", Kind::Pickup, 1, Spot::No07},            {"Letter_KeeperDiary", Kind::Letter, 11, Spot::No07},
    {"Letter_MioCard", Kind::Letter, 12, Spot::No07},        {"Door_Exit", Kind::NumberLock, 3, Spot::No08},
    {"Info_ExitPanel", Kind::Info, 9, Spot::No08},           {"Letter_DoorScrawl", Kind::Letter, 13, Spot::No08},
};

class StageContentTest : public qhtest::StageTestWorld {
protected:
    // The base set-up comes first, and the settings must be written before StartStage because the
    // start-up reads them.
    void SetUp() override {
        StageTestWorld::SetUp();
        WriteSettings(0);
        StartStage();
    }
    // The spot's value is the index into the list, so the markers must be listed in spot order:
    // No01 is entry 0 and No08 entry 7. A list that is too short throws.
    engine::GameObject* Marker(Spot spot) const { return gm()._spotObjList.at(static_cast<size_t>(spot)); }
    // The id and spot the object's controller carries, for the kind the table names.
    static bool CarriesIdAndSpot(engine::GameObject* go, const StageObject& o) {
        // Each case tests the controller for null before reading it, so an object with the wrong
        // kind of controller gives false.
        switch (o.kind) {
            case Kind::NumberLock: {
                auto* c = go->GetComponent<QuestionItemTouchController>();
                return c != nullptr && static_cast<int>(c->questionItem) == o.id && c->thisItemSpot == o.spot;
            }
            case Kind::Locked: {
                auto* c = go->GetComponent<LockedItemTouchController>();
                return c != nullptr && static_cast<int>(c->lockedItem) == o.id && c->thisItemSpot == o.spot;
            }
            case Kind::Info: {
                auto* c = go->GetComponent<InfoItemTouchController>();
                return c != nullptr && static_cast<int>(c->infoItem) == o.id && c->thisItemSpot == o.spot;
            }
            // Pickups, like letters below, are matched by id alone; their place is covered by the
            // distance test.
            case Kind::Pickup: {
                auto* c = go->GetComponent<PickupItemTouchController>();
                return c != nullptr && static_cast<int>(c->pickupItem) == o.id;
            }
            case Kind::Letter: {
                auto* c = go->GetComponent<LetterTouchController>();
                return c != nullptr && static_cast<int>(c->letterNo) == o.id;
            }
        }
        return false;
    }
};

TEST_F(StageContentTest, EveryObjectOfThePuzzleIsInPlaceWithItsRecordItsColliderAndALook) {
    for (const StageObject& o : kObjects) {
        SCOPED_TRACE(o.name);
        // FindAny also returns inactive objects, which is why being active is checked separately
        // below. The assertion stops the test at a missing object, since the following lines use
        // the pointer.
        engine::GameObject* go = FindAny(o.name);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_TRUE(CarriesIdAndSpot(go, o));
        EXPECT_NE(go->GetComponent<engine::Collider>(), nullptr);
        // Children count too, so an object may carry its collider itself and leave its look to
        // child objects.
        EXPECT_FALSE(go->GetComponentsInChildren<engine::Renderer>().empty());
    }
    // Keeps rows from dropping out of the table unnoticed: 4 number locks, 4 locked objects, 2
    // pickups, 10 infos and 14 letters make 34.
    EXPECT_EQ(kObjects.size(), 34u);
}

// Keeps the spots separate: an object must be reachable from its own marker and from none of the
// other seven. Moving an object or a marker, or raising the reach, can break this for a
// neighbouring spot.
TEST_F(StageContentTest, EachObjectIsWithinTouchOfItsOwnSpotOnlyWhenTheRigStandsThere) {
    const float reach = gm()._GISO->maxObjClickDistance;
    ASSERT_FLOAT_EQ(reach, 5.0f);
    for (const StageObject& o : kObjects) {
        SCOPED_TRACE(o.name);
        const engine::Vector3 at = FindAny(o.name)->transform()->position();
        for (int s = 0; s < 8; ++s) {
            // The distance runs from the marker, where a warp puts the rig, to the object's own
            // origin, not to its collider or to the camera.
            const float d = engine::vec::Distance(Marker(static_cast<Spot>(s))->transform()->position(), at);
            if (static_cast<Spot>(s) == o.spot) {
                EXPECT_LT(d, reach);
                // The lower bound keeps the object from standing on top of the player. With a
                // reach of 5, an object 4.2 from its own marker passes, while one 4.9 from another
                // marker fails.
                EXPECT_GE(d, 1.0f);
            } else {
                EXPECT_GE(d, reach) << "from spot " << s;
            }
        }
    }
}

TEST_F(StageContentTest, TheEightMarkersStandApartAndFaceTheirOwnWays) {
    ASSERT_EQ(gm()._spotObjList.size(), 8u);
    for (int a = 0; a < 8; ++a) {
        // Starting at a + 1 compares each of the 28 pairs once and never a marker with itself.
        for (int b = a + 1; b < 8; ++b) {
            const auto* ta = Marker(static_cast<Spot>(a))->transform();
            const auto* tb = Marker(static_cast<Spot>(b))->transform();
            EXPECT_GE(engine::vec::Distance(ta->position(), tb->position()), 9.0f) << a << " " << b;
            // For unit vectors a dot product below 0.999 means the two directions differ by more
            // than about 2.6 degrees.
            EXPECT_LT(glm::dot(ta->forward(), tb->forward()), 0.999f) << a << " " << b;
        }
    }
}

TEST_F(StageContentTest, TheOpenedLooksStartHiddenUnderTheirLockedObjects) {
    for (const char* lock : {"Lock_FanGrille", "Lock_FuseBox", "Lock_CoolantValve", "Lock_KeeperLocker"}) {
        SCOPED_TRACE(lock);
        engine::GameObject* opened = FindAny(std::string(lock) + "_Opened");
        ASSERT_NE(opened, nullptr);
        // activeSelf reads the object's own flag, so the look must be switched off itself and not
        // merely sit under an inactive parent.
        EXPECT_FALSE(opened->activeSelf());
        // As a child of the locked object it shares that object's place, and switching its own
        // flag on is enough to show it while the parent is active.
        EXPECT_EQ(opened->transform()->parent(), FindAny(lock)->transform());
        // The argument true includes inactive objects; without it the hidden look would seem to
        // have no renderers.
        EXPECT_FALSE(opened->GetComponentsInChildren<engine::Renderer>(true).empty());
    }
}

TEST_F(StageContentTest, TheGameManagerHoldsTheRigTheMarkersTheParametersAndTheBar) {
    GameManager& m = gm();
    ASSERT_NE(m._fPSController, nullptr);
    EXPECT_NE(m._fPSController->GetComponent<engine::CharacterController>(), nullptr);
    auto* look = m._fPSController->GetComponent<engine::FirstPersonController>();
    ASSERT_NE(look, nullptr);
    // The gate is a callable, and the cast asks only whether one is set, not what it answers.
    EXPECT_TRUE(static_cast<bool>(look->clickGate));
    ASSERT_NE(look->m_Camera, nullptr);
    // The controller has to turn the very camera that the rest of the game gets as the main one.
    EXPECT_EQ(look->m_Camera, engine::Camera::main());
    EXPECT_NE(look->m_Camera->GetComponent<CameraZoomController>(), nullptr);
    // A search downwards from the rig must arrive at the same zoom component, so a second one
    // elsewhere under the rig cannot be picked up instead.
    EXPECT_EQ(m._fPSController->GetComponentInChildren<CameraZoomController>(), look->m_Camera->GetComponent<CameraZoomController>());
    EXPECT_EQ(m._GISO->limitTime, 600);
    ASSERT_NE(m._pickupItemParent, nullptr);
    EXPECT_EQ(m._pickupItemParent->name(), "InventoryBar");
}

TEST_F(StageContentTest, TheHeadUpDisplayIsOneCanvasWithTheMapItsEightSpotButtonsAndTheLabels) {
    int canvases = 0;
    // Walks all root objects and includes inactive children, so a hidden second canvas would be
    // counted as well.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        canvases += static_cast<int>(root->GetComponentsInChildren<engine::Canvas>(true).size());
    EXPECT_EQ(canvases, 1);
    for (const char* name : {"MapButton", "MapPanel", "SpotList", "TitleBackButton", "AreaLabel", "RemainingTimeLabel",
                             "InventoryBar"})
        EXPECT_NE(FindAny(name), nullptr) << name;
    engine::Transform* list = FindAny("SpotList")->transform();
    EXPECT_NE(list->gameObject()->GetComponent<SpotListController>(), nullptr);
    // An assertion, because the loop below fetches children 0 to 7 by index.
    ASSERT_EQ(list->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* button = list->GetChild(i)->gameObject();
        // Child order, name and target must agree: child 0 is SpotButton_No01 and leads to the
        // spot with value 0. Reordering the buttons in the scene breaks this.
        EXPECT_EQ(button->name(), "SpotButton_No0" + std::to_string(i + 1));
        ASSERT_NE(button->GetComponent<MovePositionController>(), nullptr);
        EXPECT_EQ(button->GetComponent<MovePositionController>()->_spot, static_cast<Spot>(i));
    }
}

}  // namespace
