#pragma once

namespace Quenhollow {

// Opens the hint dialog with the play's current hint as it is now ("" before any was stored),
// without waiting for it. Throws, after the missing manager's error line, when the scene has no play.
void ShowCurrentHint();

}  // namespace Quenhollow
