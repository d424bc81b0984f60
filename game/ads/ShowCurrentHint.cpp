/*
 * Reads the hint from the scene's play at the moment of the call and starts the dialog unawaited.
 */
#include "game/ads/ShowCurrentHint.h"

#include <stdexcept>

#include "game/ads/HintDialog.h"
#include "game/dialogs/PlayRef.h"

namespace Quenhollow {

void ShowCurrentHint() {
    const PlayRef play = FindPlay();
    if (!play) throw std::runtime_error("no play to show a hint in");
    HintDialog::ShowAsync(play->HintText().value_or("")).Forget();
}

}  // namespace Quenhollow
