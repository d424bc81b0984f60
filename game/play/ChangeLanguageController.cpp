#include "game/play/ChangeLanguageController.h"

#include <cstddef>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/UserDataManager.h"

namespace Quenhollow {

void ChangeLanguageController::Awake() {
    auto* label = GetComponent<engine::Text>();
    // After a failed start-up there is no language to choose by: the label keeps its scene's text.
    if (label == nullptr || ApplicationEntryPoint::StartupFailure()) return;
    const int32_t language = UserDataManager::configUser().Language;
    if (language < 0 || static_cast<size_t>(language) >= textList.size()) {
        // The label keeps the text its scene gave it.
        throw std::out_of_range("ChangeLanguageController on " + gameObject()->name() + ": no text for language " +
                                std::to_string(language));
    }
    label->text = textList[static_cast<size_t>(language)];
}

}  // namespace Quenhollow
