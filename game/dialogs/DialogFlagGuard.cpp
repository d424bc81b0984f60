/*
 * Raises a play's flag on construction and lowers it at most once, looking the play up again at
 * each use because it may have gone.
 */
#include "game/dialogs/DialogFlagGuard.h"

#include <stdexcept>
#include <utility>

#include "engine/tasks/OperationCanceledException.h"

namespace Quenhollow {

namespace {

PlayRef RequirePlay() {
    PlayRef play = FindPlay();
    if (!play) throw std::runtime_error("the loaded scene has no play to open a dialog in");
    return play;
}

}  // namespace

DialogFlagGuard::DialogFlagGuard(PlayFlag flag) : DialogFlagGuard(RequirePlay(), flag) {}

DialogFlagGuard::DialogFlagGuard(PlayRef play, PlayFlag flag) : play_(std::move(play)), flag_(flag) {
    if (!play_) throw std::invalid_argument("DialogFlagGuard: no play");
    play_->SetFlag(flag_, true);
}

void DialogFlagGuard::Release() {
    if (!held_) return;
    // Cleared first, so the destructor's call after an explicit Release cannot lower a flag that
    // another dialog has raised since.
    held_ = false;
    if (IPlay* play = play_.Get()) play->SetFlag(flag_, false);
}

IPlay& DialogFlagGuard::Play() const {
    IPlay* play = play_.Get();
    if (play == nullptr) throw engine::OperationCanceledException();
    return *play;
}

}  // namespace Quenhollow
