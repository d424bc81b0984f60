#pragma once

#include "Synth.h"
#include "game/audio/SoundList.h"

// One function per sound effect of the game's list (game/audio/SoundList.h), named after the effect. Each returns a finished
// clip: edges faded, peak set.
namespace synth::effects {

#define QH_SYNTH_DECLARE(name, source) Samples name();
QH_SOUND_EFFECTS(QH_SYNTH_DECLARE)
#undef QH_SYNTH_DECLARE

}  // namespace synth::effects
