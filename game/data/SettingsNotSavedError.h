#pragma once
#include "engine/tasks/OperationCanceledException.h"

namespace Quenhollow {

// Ends a sequence that cannot go on because the settings were not saved. The save has logged the
// failure, naming the file, already; so a forgotten task ends with this quietly, and a caller that
// waits learns that the sequence did not complete.
class SettingsNotSavedError : public engine::OperationCanceledException {
public:
    const char* what() const noexcept override { return "The settings were not saved."; }
};

}  // namespace Quenhollow
