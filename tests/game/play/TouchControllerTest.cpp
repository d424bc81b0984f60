/*
 * Presses objects in the real stage and follows each touch from the gate and throttle to its
 * dialog and the state left afterwards. Most tests start the stage, warp to the object's spot if
 * it is not the first one, click, and step a few frames so that the dialog can open. Touches
 * counts the presses that got through, by their log line, while CountInstances counts the dialogs
 * opened. A press is lost while a blocking flag is up, the object is out of reach or its throttle
 * is still running, so tests clear each of these before pressing again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/MasterDataManager.h"
#include "game/dialogs/LockedItemDialog.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "game/play/Layer.h"
#include "game/play/LetterTouchController.h"
#include "game/play/LockedItemTouchController.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using Quenhollow::Layer;
using Quenhollow::MasterDataManager;

constexpr const char* kMessageTemplate = "Prefabs/Dialogs/MessageDialog/MessageDialogPrefab";
constexpr const char* kPickupTemplate = "Prefabs/Dialogs/PickupItemDialog/PickupItemDialogPrefab";
constexpr const char* kLockedTemplate = "Prefabs/Dialogs/LockedItemDialog/LockedItemDialogPrefab";

// GameObject::layer gives a plain int, so the enum values are converted once here for the
// comparisons.
constexpr int kOutline = static_cast<int>(Layer::Outline);
constexpr int kDefault = static_cast<int>(Layer::Default);

class TouchControllerTest : public qhtest::StageTestWorld {
protected:
    // Works for hidden objects too, but the name must exist in the scene, as the result is not
    // checked for null.
    int LayerOf(const std::string& name) const { return FindAny(name)->layer(); }
};

// At 60 frames a second the half second is 30 frames. The presses come at frames 0, 10, 29 and 30,
// and only the first and last count. The dropped ones do not extend the wait, or the press at
// frame 30 would be lost too.
TEST_F(TouchControllerTest, PressesOnOneObjectWithinHalfASecondCountOnce) {
    StartStageIn();
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 1);
    game().NowLetterOpenFlg = false;  // let the gate pass, so only the throttle can drop a press
    Step(10);
    Click("Letter_LockdownNotice");
    Step(19);  // 29 frames after the first press
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 1);
    Step(1);  // 500 ms after the press that passed
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 2);
}

TEST_F(TouchControllerTest, EachObjectHasItsOwnThrottle) {
    StartStageIn();
    Click("Letter_LockdownNotice");
    game().NowLetterOpenFlg = false;
    // No frame has passed since the first press, so a throttle shared between objects would drop
    // this one.
    Click("Letter_DayCrewNote");
    EXPECT_EQ(Touches(), 2);
}

TEST_F(TouchControllerTest, ARefusedPressDoesNothingAtAllNotEvenALogLine) {
    StartStageIn();
    // Pointers to members let one loop raise each blocking flag alone, so every flag must be
    // enough to refuse the press by itself.
    for (bool Quenhollow::OneGame::*flag : {&Quenhollow::OneGame::NowItemOpenFlg, &Quenhollow::OneGame::NowMapOpenFlg,
                                            &Quenhollow::OneGame::NowMouseHoverOnUI, &Quenhollow::OneGame::NowClearFlg}) {
        game().*flag = true;
        Click("Info_DutyBoard");
        game().*flag = false;
        // Rules out the throttle as the reason for the next refusal, whatever the refused press
        // did to it.
        PastThrottle();
    }
    Click("Lock_FanGrille");  // another spot's object, out of reach from the Corridor
    Step(3);
    // One total covers all five presses: four blocked by a flag and one out of reach.
    EXPECT_EQ(Touches(), 0);
    EXPECT_TRUE(trace.end() == std::find_if(trace.begin(), trace.end(),
                                            [](const std::string& t) { return t.rfind("instantiate", 0) == 0; }));
}

TEST_F(TouchControllerTest, AnItemVanishesAtThePressAndIsHeldOnlyOnceItsDialogCloses) {
    StartStageIn();
    // The wrench belongs to spot No04 and is out of reach from the starting spot.
    gm().MovePlayerPosition(Spot::No04);
    Click("Pickup_Wrench");
    // Find sees only active objects, so null means hidden or removed.
    EXPECT_EQ(Find("Pickup_Wrench"), nullptr);
    EXPECT_EQ(CountInstances(kPickupTemplate), 0);  // not on screen yet
    // The flag goes up with the press itself, which blocks other objects during the frames before
    // the dialog appears.
    EXPECT_TRUE(game().NowItemOpenFlg);
    Step(2);
    EXPECT_EQ(CountInstances(kPickupTemplate), 1);
    EXPECT_TRUE(game().NowPickedUpItemIds.empty());
    Click("PickupOkButton");
    EXPECT_EQ(game().NowPickedUpItemIds, std::vector<int32_t>{0});
    Step(2);
    EXPECT_EQ(gm()._pickupItemParent->GetComponentsInChildren<PickedupItemIcon>().size(), 1u);
    EXPECT_EQ(Find("Pickup_Wrench"), nullptr);  // gone for the rest of the play
}

TEST_F(TouchControllerTest, AnItemWhoseDialogCannotOpenIsHandedOverAtOnce) {
    StartStageIn(7);  // a language with no texts: the pickup dialog cannot be filled
    gm().MovePlayerPosition(Spot::No04);
    // Starting in a language without texts may log exceptions of its own, so the test counts from
    // here instead of from zero.
    const int exceptionsBefore = log.Count(engine::LogLevel::Exception);
    Click("Pickup_Wrench");
    Step(4);
    EXPECT_EQ(Find("Pickup_Wrench"), nullptr);
    EXPECT_EQ(game().NowPickedUpItemIds, std::vector<int32_t>{0}) << "the item is not lost with its dialog";
    EXPECT_EQ(gm()._pickupItemParent->GetComponentsInChildren<PickedupItemIcon>().size(), 1u);
    // Had the flag stayed up after the failed dialog, every later press would be refused.
    EXPECT_FALSE(game().NowItemOpenFlg);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), exceptionsBefore + 1);
}

TEST_F(TouchControllerTest, ALockedObjectShowsItsOpenedLookOnceItsDialogHasClosed) {
    StartStageIn();
    gm().MovePlayerPosition(Spot::No02);
    // Puts the item straight into the inventory, without a touch or a pickup dialog, so that the
    // grille can be opened.
    gm().ItemPickedup(0);  // the wrench
    Step(2);
    engine::GameObject* opened = FindAny("Lock_FanGrille_Opened");
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->activeSelf());

    Click("Lock_FanGrille");
    Step(2);
    EXPECT_EQ(CountInstances(kLockedTemplate), 1);
    EXPECT_TRUE(game().NowPickedUpItemIds.empty());  // used up as the dialog opened
    EXPECT_FALSE(opened->activeSelf());              // not while the dialog is open
    const auto& record = MasterDataManager::LockedItemMasters().at(0);
    EXPECT_EQ(engine::FindObjectOfType<LockedItemDialog>()->_description->text, record.AnswerMessage->at(0));

    Click("LockedOkButton");
    // No frame runs between the click and this check, so the look is switched on as part of
    // closing the dialog.
    EXPECT_TRUE(opened->activeSelf());
    EXPECT_EQ(CountLog("Close LockedItem Dialog"), 1);
    Step(2);
    EXPECT_EQ(CountInstances(kMessageTemplate), 1);  // the torn page
    Click("MessageOkButton");
    // The second press on the grille comes only after its message is closed and its throttle has
    // run out; otherwise it would be refused and the old texts compared.
    PastThrottle();

    Click("Lock_FanGrille");  // touched again: the opened text, the look stays
    Step(2);
    EXPECT_EQ(engine::FindObjectOfType<LockedItemDialog>()->_description->text, record.UnlockedMessage->at(0));
    Click("LockedOkButton");
    EXPECT_TRUE(opened->activeSelf());
    EXPECT_EQ(CountLog("Close LockedItem Dialog"), 2);
}

TEST_F(TouchControllerTest, ALockedObjectWithoutItsOpenedLookSaysSoWhenItOpens) {
    StartStageIn();
    gm().MovePlayerPosition(Spot::No02);
    // Cuts the reference to the opened look. Opening must then log the object's name and still go
    // on to the scenario event.
    FindAny("Lock_FanGrille")->GetComponent<Quenhollow::LockedItemTouchController>()->_OpenedObj = nullptr;
    gm().ItemPickedup(0);  // the wrench
    Step(2);
    Click("Lock_FanGrille");
    Step(2);
    Click("LockedOkButton");
    EXPECT_TRUE(log.Contains("LockedItemTouchController: Lock_FanGrille: _OpenedObj is not set"));
    Step(2);
    EXPECT_EQ(CountInstances(kMessageTemplate), 1) << "the event itself still fires";
}

TEST_F(TouchControllerTest, ALockedObjectThatStaysLockedKeepsItsClosedLook) {
    StartStageIn();
    gm().MovePlayerPosition(Spot::No07);
    // No item has been picked up, so the locker cannot open. Its dialog still appears and closes
    // with the same log line, which shows that closing alone neither reveals the look nor fires
    // the event.
    Click("Lock_KeeperLocker");
    Step(2);
    Click("LockedOkButton");
    EXPECT_EQ(CountLog("Close LockedItem Dialog"), 1);
    EXPECT_FALSE(FindAny("Lock_KeeperLocker_Opened")->activeSelf());
    EXPECT_TRUE(game().NowUnlockedScenarios.empty());
}

TEST_F(TouchControllerTest, SpotObjectsGlowFromTheStartAndSwapTheirOutlineDuringTheWarp) {
    WriteSettings(0);
    StartStage();  // no frame yet: the first warp has not happened
    EXPECT_EQ(LayerOf("Code_SupplyCabinet"), kOutline);
    EXPECT_EQ(LayerOf("Code_SupplyCabinet_Keypad"), kOutline);  // children too
    EXPECT_EQ(LayerOf("Info_FloorPlan"), kOutline);
    EXPECT_EQ(LayerOf("Lock_FanGrille"), kDefault);
    EXPECT_EQ(LayerOf("Letter_LockdownNotice"), kDefault);  // letters and items carry no layer outline
    EXPECT_EQ(LayerOf("Pickup_Wrench"), kDefault);
    Step(3);

    // The value -1 marks a layer that the probe has not yet recorded.
    int grilleDuringWarp = -1, cabinetDuringWarp = -1;
    // Subscribing delivers the current spot at once, so the probe first records the layers at
    // No01. The warp then overwrites them, and the checks below see the values from within the
    // change.
    engine::Disposable probe = game().NowSpot.Subscribe([&](const Spot&) {
        grilleDuringWarp = LayerOf("Lock_FanGrille");
        cabinetDuringWarp = LayerOf("Code_SupplyCabinet");
    });
    gm().MovePlayerPosition(Spot::No02);
    EXPECT_EQ(grilleDuringWarp, kOutline);  // the objects subscribed before the probe: switched already
    EXPECT_EQ(cabinetDuringWarp, kDefault);
    EXPECT_EQ(LayerOf("Lock_FanGrille_Bar1"), kOutline);
    EXPECT_EQ(LayerOf("Code_SupplyCabinet_Keypad"), kDefault);
}

TEST_F(TouchControllerTest, AChildThatWasInactiveKeepsItsLayerUntilTheNextSpotChange) {
    StartStageIn();
    engine::GameObject* opened = FindAny("Lock_FanGrille_Opened");
    engine::GameObject* duct = FindAny("Lock_FanGrille_Opened_Duct");
    gm().MovePlayerPosition(Spot::No02);
    EXPECT_EQ(LayerOf("Lock_FanGrille"), kOutline);
    EXPECT_EQ(opened->layer(), kDefault);  // hidden at the change
    // Becoming active does not bring the layer up to date; only a spot change does.
    opened->SetActive(true);
    gm().MovePlayerPosition(Spot::No02);  // the same spot: nobody is told
    EXPECT_EQ(opened->layer(), kDefault);
    EXPECT_EQ(duct->layer(), kDefault);
    // Leaving and coming back makes two real changes, and the second one finds the opened look
    // active, so it and its child get the outline.
    gm().MovePlayerPosition(Spot::No01);
    gm().MovePlayerPosition(Spot::No02);
    EXPECT_EQ(opened->layer(), kOutline);
    EXPECT_EQ(duct->layer(), kOutline);
}

TEST_F(TouchControllerTest, EveryLetterCarriesTheOutlineOnItsOwnMaterial) {
    StartStageIn();
    // Holds the addresses of the materials met so far. Two letters sharing one material would give
    // the same address, and changing the outline of one would then change the other.
    std::vector<const engine::Material*> seen;
    for (const auto& go : engine::SceneManager::GetActiveScene()->objects()) {
        if (go->GetComponent<Quenhollow::LetterTouchController>() == nullptr) continue;
        auto* sprite = go->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << go->name();
        EXPECT_FLOAT_EQ(sprite->sharedMaterial->GetFloat("_OutLineSpread", -1.0f), 0.02f) << go->name();
        EXPECT_EQ(std::find(seen.begin(), seen.end(), sprite->sharedMaterial.get()), seen.end()) << go->name();
        seen.push_back(sprite->sharedMaterial.get());
    }
    // Matches letter ids 0 to 13 and also proves that the loop did not skip the letters
    // altogether.
    EXPECT_EQ(seen.size(), 14u);
}

TEST_F(TouchControllerTest, AFailingTouchIsLoggedAndTheNextPressIsHandledAgain) {
    StartStageIn();
    // The id 77 has no letter record, so the touch passes gate and throttle and fails only when
    // its text is looked up.
    FindAny("Letter_LockdownNotice")->GetComponent<Quenhollow::LetterTouchController>()->letterNo = static_cast<LetterNo>(77);
    Click("Letter_LockdownNotice");  // no such letter: the handler ends after its log line
    EXPECT_EQ(Touches(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    // The flag has to be down again after the failure, or the second press below would stop at the
    // gate.
    EXPECT_FALSE(game().NowLetterOpenFlg);
    PastThrottle();
    Click("Letter_LockdownNotice");
    EXPECT_EQ(Touches(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2);
    EXPECT_EQ(CountInstances(kMessageTemplate), 0);
}

TEST_F(TouchControllerTest, ALetterOpensItsTextInTheCurrentLanguageAsOftenAsTouched) {
    StartStageIn(1);
    const std::string japanese = MasterDataManager::LetterMasters().at(0).Description->at(1);
    for (int i = 0; i < 2; ++i) {
        Click("Letter_LockdownNotice");
        Step(2);
        EXPECT_TRUE(SceneShows(japanese));
        // Closing the dialog and waiting out the throttle are both needed before the letter can be
        // touched again in the next round.
        Click("MessageOkButton");
        PastThrottle();
    }
    EXPECT_EQ(CountInstances(kMessageTemplate), 2);
}

}  // namespace
