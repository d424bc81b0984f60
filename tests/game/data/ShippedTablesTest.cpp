/*
 * Loads the JSON assets the game ships and checks that they fit together. SetUp puts all seven
 * tables through SyncJsonToClient before each test, so a missing or unreadable table fails them
 * all. The tests then go over the stored records: ids without gaps, references between tables,
 * texts and picture paths, and last the ranges of the default settings. Loops mostly use EXPECT
 * with the table and id in the message, so one run can report several content errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/data/MasterDataManager.h"
#include "game/data/MasterIds.h"
#include "game/data/UserDataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::MasterDataManager;

constexpr size_t kLanguages = 2;  // English, Japanese

// The shipped content must agree with the id enumerations and with itself; start-up cannot tell.
class ShippedTablesTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        MasterDataManager::SyncJsonToClient(Text("Json/QuestionItemMaster"), Text("Json/LetterMaster"),
                                            Text("Json/PickupItemMaster"), Text("Json/LockedItemMaster"),
                                            Text("Json/ScenarioEventMaster"), Text("Json/InfoItemMaster"),
                                            Text("Json/TestMaster"));
    }
    // Throws with the path when the asset is missing; an empty string would instead show up as a
    // table without a JSON value. The text is returned as a copy, so it does not depend on the
    // local asset handle.
    static std::string Text(const std::string& path) {
        const auto asset = engine::Resources::Load<engine::TextAsset>(path);
        if (!asset) throw std::runtime_error(path + " is missing");
        return asset->text;
    }
    // ASSERT returns from this helper only, so the calling loop goes on to the next text. The
    // order matters: presence before size, and size before indexing. Exactly two texts are wanted,
    // so a third is an error as well.
    static void ExpectBothLanguages(const std::optional<std::vector<std::string>>& text, const std::string& where) {
        ASSERT_TRUE(text.has_value()) << where << " is absent";
        ASSERT_EQ(text->size(), kLanguages) << where;
        for (size_t i = 0; i < kLanguages; ++i) EXPECT_FALSE((*text)[i].empty()) << where << " [" << i << "]";
    }
    // Checks that a path is given, not that a picture can be loaded from it.
    static void ExpectPicture(const std::optional<std::string>& path, const std::string& where) {
        ASSERT_TRUE(path.has_value()) << where << " has no picture";
        EXPECT_FALSE(path->empty()) << where;
    }
};

// Wants the ids 0 to count - 1, so 4 stands for 0, 1, 2 and 3. Records beyond that range are not
// looked at.
template <class Table>
void ExpectIds(const Table& table, int32_t count, const char* what) {
    for (int32_t id = 0; id < count; ++id) EXPECT_EQ(table.count(id), 1u) << what << " " << id << " has no record";
}

TEST_F(ShippedTablesTest, EveryIdOfEveryEnumerationHasItsRecord) {
    // The counts are written by hand and have to grow with the enumerations.
    ExpectIds(MasterDataManager::QuestionItemMasters(), 4, "QuestionItem");
    ExpectIds(MasterDataManager::LockedItemMasters(), 4, "LockedItem");
    ExpectIds(MasterDataManager::PickupItemMasters(), 4, "PickupItem");
    ExpectIds(MasterDataManager::InfoItemMasters(), 10, "InfoItem");
    ExpectIds(MasterDataManager::LetterMasters(), 19, "LetterNo");
    ExpectIds(MasterDataManager::ScenarioEventMasters(), 7, "ScenarioEvent");
    // Looked up by its enumerator, because the 7 above covers ids 0 to 6 only.
    EXPECT_EQ(MasterDataManager::ScenarioEventMasters().count(static_cast<int32_t>(ScenarioEvent::Clear)), 1u);
}

TEST_F(ShippedTablesTest, TheClearEventIs999AndTheOnlyOneOfItsKind) {
    for (const auto& [id, event] : MasterDataManager::ScenarioEventMasters()) {
        // Compares two truth values, so it fails both for a 999 of another kind and for a Clear
        // event under another id.
        EXPECT_EQ(event.EventType == static_cast<int32_t>(EventType::Clear), id == 999) << "event " << id;
    }
}

TEST_F(ShippedTablesTest, EveryReferencePointsAtARecordOfTheRightKind) {
    const auto& events = MasterDataManager::ScenarioEventMasters();
    for (const auto& [id, q] : MasterDataManager::QuestionItemMasters())
        EXPECT_EQ(events.count(q.ScenarioEventId), 1u) << "question " << id;
    for (const auto& [id, l] : MasterDataManager::LockedItemMasters()) {
        EXPECT_EQ(events.count(l.ScenarioEventId), 1u) << "locked " << id;
        // ASSERT, since the list is dereferenced in the next lines.
        ASSERT_TRUE(l.NeedPickedItemIds.has_value()) << "locked " << id;
        EXPECT_FALSE(l.NeedPickedItemIds->empty()) << "locked " << id << " could never open";
        for (int32_t item : *l.NeedPickedItemIds)
            EXPECT_EQ(MasterDataManager::PickupItemMasters().count(item), 1u) << "locked " << id << " needs " << item;
    }
    for (const auto& [id, e] : events) {
        // EventType decides which table EventTypeId points into: letters or pickup items. For a
        // Clear event EventTypeId is not checked.
        if (e.EventType == static_cast<int32_t>(EventType::Letter))
            EXPECT_EQ(MasterDataManager::LetterMasters().count(e.EventTypeId), 1u) << "event " << id;
        else if (e.EventType == static_cast<int32_t>(EventType::PickedItem))
            EXPECT_EQ(MasterDataManager::PickupItemMasters().count(e.EventTypeId), 1u) << "event " << id;
        else
            EXPECT_EQ(e.EventType, static_cast<int32_t>(EventType::Clear)) << "event " << id << " has an unknown kind";
    }
}

TEST_F(ShippedTablesTest, EveryPerLanguageTextHasBothLanguages) {
    for (const auto& [id, q] : MasterDataManager::QuestionItemMasters()) {
        const std::string where = "question " + std::to_string(id);
        ExpectBothLanguages(q.Description, where + " Description");
        ExpectBothLanguages(q.Hint, where + " Hint");
        ExpectBothLanguages(q.UnlockedMessage, where + " UnlockedMessage");
        ExpectPicture(q.ImagePath, where);
        // Ends the whole test on failure, as the line below dereferences the string. A code such
        // as "0650" has four characters and needs a MaxNum of at least 4.
        ASSERT_TRUE(q.AnswerNumStr.has_value()) << where;
        EXPECT_LE(q.AnswerNumStr->size(), static_cast<size_t>(q.MaxNum)) << where << ": the code cannot be typed";
    }
    for (const auto& [id, l] : MasterDataManager::LockedItemMasters()) {
        const std::string where = "locked " + std::to_string(id);
        ExpectBothLanguages(l.Description, where + " Description");
        ExpectBothLanguages(l.AnswerMessage, where + " AnswerMessage");
        ExpectBothLanguages(l.UnlockedMessage, where + " UnlockedMessage");
        ExpectPicture(l.ImagePath, where);
    }
    for (const auto& [id, p] : MasterDataManager::PickupItemMasters()) {
        ExpectBothLanguages(p.Description, "pickup " + std::to_string(id));
        ExpectPicture(p.ImagePath, "pickup " + std::to_string(id));
    }
    for (const auto& [id, i] : MasterDataManager::InfoItemMasters()) {
        ExpectBothLanguages(i.Description, "info " + std::to_string(id) + " Description");
        ExpectBothLanguages(i.Hint, "info " + std::to_string(id) + " Hint");
        ExpectPicture(i.ImagePath, "info " + std::to_string(id));
    }
    for (const auto& [id, letter] : MasterDataManager::LetterMasters())
        ExpectBothLanguages(letter.Description, "letter " + std::to_string(id));
}

TEST_F(ShippedTablesTest, TheDefaultSettingsAreValidSteps) {
    Quenhollow::UserDataManager::SyncJsonToClient(Text("Json/ConfigUser"));
    const auto& config = Quenhollow::UserDataManager::configUser();
    EXPECT_TRUE(config.Language == 0 || config.Language == 1);
    // Both ends count: 0 and 10 are allowed.
    EXPECT_TRUE(config.BGMVolume >= 0 && config.BGMVolume <= 10);
    EXPECT_TRUE(config.SeVolume >= 0 && config.SeVolume <= 10);
}

}  // namespace
