#pragma once
#include "game/dialogs/IPlay.h"
#include "game/dialogs/PlayRef.h"

namespace Quenhollow {

// Holds one flag of a play for an open dialog: raises it when made and lowers it on every way
// out (Release, a failure that unwinds the dialog's sequence, the sequence freed at shutdown).
// It holds its play only weakly: once that play has gone it touches nothing, so a dialog that
// outlives its scene never reaches into the next play.
class DialogFlagGuard {
public:
    // Raises flag on the loaded scene's play; throws when the scene has none.
    explicit DialogFlagGuard(PlayFlag flag);
    DialogFlagGuard(PlayRef play, PlayFlag flag);
    ~DialogFlagGuard() { Release(); }

    DialogFlagGuard(const DialogFlagGuard&) = delete;
    DialogFlagGuard& operator=(const DialogFlagGuard&) = delete;

    // Lowers the flag now; later calls and the destructor do nothing more.
    void Release();

    // The play the dialog belongs to. When it has gone, throws a cancellation, which ends the
    // dialog's sequence quietly.
    IPlay& Play() const;

private:
    PlayRef play_;
    PlayFlag flag_;
    bool held_ = true;
};

}  // namespace Quenhollow
