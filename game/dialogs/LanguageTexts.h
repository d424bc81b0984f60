#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataManager.h"

namespace Quenhollow {

// Texts the settings dialogs choose by the settings language, read at the call.

// A caption: english for 0, japanese for 1; any other language leaves the template's caption.
inline void SetCaptionInLanguage(engine::Text* label, const char* english, const char* japanese) {
    const int32_t language = UserDataManager::configUser().Language;
    if (language == 0) label->text = english;
    if (language == 1) label->text = japanese;
}

// The same for a button's caption (its first label).
inline void SetButtonCaptionInLanguage(const engine::Button* button, const char* english, const char* japanese) {
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) {
        SetCaptionInLanguage(label, english, japanese);
    }
}

// A heading passed to a dialog: english for 0, japanese for every other language.
inline std::string EnglishOrJapanese(const char* english, const char* japanese) {
    return UserDataManager::configUser().Language == 0 ? english : japanese;
}

}  // namespace Quenhollow
