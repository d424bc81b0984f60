/*
 * Follows an item from its pickup dialog into the player's hands and on to the inventory bar. The
 * open flag and sound come with the call; the answer lowers the flag, plays the get sound and adds
 * the item's id, and the icon follows once it has loaded. A dialog destroyed without an answer
 * hands the item over too, so the item is not lost. The last test shows icons directly, without a
 * dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "game/dialogs/PickedupItemIcon.h"
#include "game/dialogs/PickupItemDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Strings = std::vector<std::string>;
using Ids = std::vector<int32_t>;

class PickupItemDialogTest : public qhtest::DialogStage {
protected:
    // Goes through the bar's children in order, so the index in the result is also the order on
    // screen; children without the component are left out.
    std::vector<PickedupItemIcon*> Icons() const {
        std::vector<PickedupItemIcon*> icons;
        for (engine::Transform* child : inventoryBar->transform()->children())
            if (auto* icon = child->gameObject()->GetComponent<PickedupItemIcon>()) icons.push_back(icon);
        return icons;
    }
};

TEST_F(PickupItemDialogTest, OkPlaysTheGetSoundHandsTheItemOverAndShowsItsIcon) {
    engine::Task<> task = PickupItemDialog::ShowAsync(1);
    EXPECT_TRUE(play().NowItemOpenFlg);  // before anything has loaded
    EXPECT_EQ(EffectsPlayed(), Strings{"ItemOpen"});

    ASSERT_TRUE(StepUntilReady("PickupOkButton"));
    auto* dialog = Find("PickupItemDialog")->GetComponent<PickupItemDialog>();
    EXPECT_EQ(TextOf("Description"), "A fuse");
    // An ASSERT, since the next line reads through the sprite.
    ASSERT_NE(dialog->_dialogPanelImage->sprite, nullptr);
    EXPECT_EQ(dialog->_dialogPanelImage->sprite->path, "Images/Items/Fuse");
    EXPECT_TRUE(play().NowPickedUpItemIds.empty()) << "the item is handed over only on the answer";

    trace.clear();
    Click("PickupOkButton");
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(EffectsPlayed(), Strings{"PickedItemGet"});
    // The id is there as soon as the click returns, while the icon needs further frames and is
    // waited for below.
    EXPECT_EQ(play().NowPickedUpItemIds, Ids{1});

    ASSERT_TRUE(StepUntil([&] { return Icons().size() == 1; }));
    EXPECT_EQ(Find("PickupItemDialog"), nullptr);
    EXPECT_EQ(Icons()[0]->id, 1);
    ASSERT_NE(Icons()[0]->_dialogPanelImage->sprite, nullptr);
    EXPECT_EQ(Icons()[0]->_dialogPanelImage->sprite->path, "Images/Items/Fuse");
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(PickupItemDialogTest, TwoClicksOnOkWithinTheWindowHandTheItemOverOnce) {
    PickupItemDialog::ShowAsync(0).Forget();
    ASSERT_TRUE(StepUntilReady("PickupOkButton"));
    trace.clear();
    ClickTwice("PickupOkButton");
    EXPECT_EQ(play().NowPickedUpItemIds, Ids{0});
    EXPECT_EQ(EffectsPlayed(), Strings{"PickedItemGet"});
    // Leaves time for a second icon, which would come later than the click and be missed by an
    // immediate count.
    StepSeconds(0.3f);
    EXPECT_EQ(Icons().size(), 1u);
}

TEST_F(PickupItemDialogTest, DestroyedUnansweredItStillHandsTheItemOver) {
    engine::Task<> task = PickupItemDialog::ShowAsync(2);
    ASSERT_TRUE(StepUntilReady("PickupOkButton"));
    // The opening sound is dropped here, so the get sound below comes from the destruction.
    trace.clear();
    engine::Object::Destroy(Find("PickupItemDialog"));
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(EffectsPlayed(), Strings{"PickedItemGet"});
    EXPECT_EQ(play().NowPickedUpItemIds, Ids{2});
}

TEST_F(PickupItemDialogTest, IconsLineUpInTheOrderOfHandingOverAndIgnoreClicks) {
    // Item 2 appears twice to show that equal ids get separate icons and are not sorted or merged.
    for (int32_t id : {2, 0, 2}) PickedupItemIcon::ShowAsync(id).Forget();
    ASSERT_TRUE(StepUntil([&] { return Icons().size() == 3; }));
    std::vector<int32_t> ids;
    for (PickedupItemIcon* icon : Icons()) ids.push_back(icon->id);
    EXPECT_EQ(ids, (Ids{2, 0, 2}));
    EXPECT_EQ(inventoryBar->transform()->GetChild(2)->gameObject(), Icons()[2]->gameObject()) << "the newest is last";

    engine::EventSystem::Click(Icons()[0]->gameObject());
    Step();
    EXPECT_EQ(Icons().size(), 3u);
    // Showing an icon does not hand an item over, so the list of held ids stays empty although
    // three icons are in the bar.
    EXPECT_TRUE(play().NowPickedUpItemIds.empty());
    EXPECT_EQ(Exceptions(), 0);
}

}  // namespace
