#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/MasterDataManager.h"
#include "game/data/Spot.h"

namespace Quenhollow {

// The name and the table of each kind of master record, for lookups and their messages.
template <class R>
struct MasterTableOf;
template <>
struct MasterTableOf<QuestionItemMaster> {
    static constexpr const char* name = "QuestionItemMaster";
    static const MasterTable<QuestionItemMaster>& Table() { return MasterDataManager::QuestionItemMasters(); }
};
template <>
struct MasterTableOf<LetterMaster> {
    static constexpr const char* name = "LetterMaster";
    static const MasterTable<LetterMaster>& Table() { return MasterDataManager::LetterMasters(); }
};
template <>
struct MasterTableOf<PickupItemMaster> {
    static constexpr const char* name = "PickupItemMaster";
    static const MasterTable<PickupItemMaster>& Table() { return MasterDataManager::PickupItemMasters(); }
};
template <>
struct MasterTableOf<LockedItemMaster> {
    static constexpr const char* name = "LockedItemMaster";
    static const MasterTable<LockedItemMaster>& Table() { return MasterDataManager::LockedItemMasters(); }
};
template <>
struct MasterTableOf<ScenarioEventMaster> {
    static constexpr const char* name = "ScenarioEventMaster";
    static const MasterTable<ScenarioEventMaster>& Table() { return MasterDataManager::ScenarioEventMasters(); }
};
template <>
struct MasterTableOf<InfoItemMaster> {
    static constexpr const char* name = "InfoItemMaster";
    static const MasterTable<InfoItemMaster>& Table() { return MasterDataManager::InfoItemMasters(); }
};

// The one way to look up puzzle content and texts in the player's language. Every failure is a
// std::out_of_range that names what was looked for:
//   DataLookup::Record<LetterMaster>(4)                     "LetterMaster: no record with Id 4"
//   DataLookup::Text(letter, letter.Description, "Description")
//                                        "LetterMaster 4: no text for language 99 (Description)"
//   DataLookup::AreaName(Spot::No04)     "no area name for spot 3 in language 99"
//   DataLookup::HintAnnouncement()       "no hint announcement for language 99"
// The language is the settings' language, read at the call.
class DataLookup {
public:
    DataLookup() = delete;

    template <class R>
    static const R& Record(int32_t id);

    // The entry of one of record's per-language lists at the settings language.
    template <class R>
    static const std::string& Text(const R& record, const std::optional<std::vector<std::string>>& texts,
                                   const char* field) {
        return TextAt(texts, SettingsLanguage(), std::string(MasterTableOf<R>::name) + " " + std::to_string(record.Id), field);
    }

    // The display name of the area at spot, in the settings language.
    static const std::string& AreaName(Spot spot);

    // The announcement that offers a hint for watching an ad, in the settings language.
    static const std::string& HintAnnouncement();

    // The settings language as stored (it may be any number).
    static int32_t SettingsLanguage();

private:
    [[noreturn]] static void ThrowNoRecord(const char* table, int32_t id);
    static const std::string& TextAt(const std::optional<std::vector<std::string>>& texts, int32_t language,
                                     const std::string& record, const char* field);
};

template <class R>
const R& DataLookup::Record(int32_t id) {
    const MasterTable<R>& table = MasterTableOf<R>::Table();
    const auto it = table.find(id);
    if (it == table.end()) ThrowNoRecord(MasterTableOf<R>::name, id);
    return it->second;
}

}  // namespace Quenhollow
