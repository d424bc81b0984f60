/*
 * Finds texts for the language in the user's settings and throws std::out_of_range with a telling
 * message when there is none. The language is read on each call, so a changed setting counts from
 * the next lookup.
 */
#include "game/data/DataLookup.h"

#include <stdexcept>

#include "game/data/Const.h"
#include "game/data/UserDataManager.h"

namespace Quenhollow {

const std::string& DataLookup::AreaName(Spot spot) {
    // Kept as a plain number so that the message can show the stored value even when it matches no
    // Language.
    const int32_t language = SettingsLanguage();
    const auto it = Const::areaDict.find({spot, static_cast<Language>(language)});
    if (it == Const::areaDict.end()) {
        throw std::out_of_range("no area name for spot " + std::to_string(static_cast<int32_t>(spot)) + " in language " +
                                std::to_string(language));
    }
    return it->second;
}

const std::string& DataLookup::HintAnnouncement() {
    const int32_t language = SettingsLanguage();
    const auto it = Const::hintAnnounceDict.find(static_cast<Language>(language));
    if (it == Const::hintAnnounceDict.end()) {
        throw std::out_of_range("no hint announcement for language " + std::to_string(language));
    }
    return it->second;
}

int32_t DataLookup::SettingsLanguage() { return UserDataManager::configUser().Language; }

void DataLookup::ThrowNoRecord(const char* table, int32_t id) {
    throw std::out_of_range(std::string(table) + ": no record with Id " + std::to_string(id));
}

// The result refers into texts, so it is valid only as long as the caller's record is.
const std::string& DataLookup::TextAt(const std::optional<std::vector<std::string>>& texts, int32_t language,
                                      const std::string& record, const char* field) {
    if (!texts) throw std::out_of_range(record + ": the record has no " + field);
    // The sign is tested before the cast to an unsigned type. With two texts, 0 and 1 pass while
    // -1 and 2 throw.
    if (language < 0 || static_cast<size_t>(language) >= texts->size()) {
        throw std::out_of_range(record + ": no text for language " + std::to_string(language) + " (" + field + ")");
    }
    return (*texts)[static_cast<size_t>(language)];
}

}  // namespace Quenhollow
