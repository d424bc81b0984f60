#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quenhollow {

// Gives the text label on its object the text of the player's language, once, when it first
// becomes active. A language changed later shows when the label is made again.
class ChangeLanguageController : public engine::Component {
public:
    // Set by the scene
    std::vector<std::string> textList;  // by Language: 0 English, 1 Japanese

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
