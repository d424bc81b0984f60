#pragma once

#include "Synth.h"
#include "game/audio/SoundList.h"

// The two music tracks, each a seamless loop: its last sample runs straight into its first.
namespace synth::music {

#define QH_SYNTH_DECLARE_TRACK(name) Samples name();
QH_MUSIC_TRACKS(QH_SYNTH_DECLARE_TRACK)
#undef QH_SYNTH_DECLARE_TRACK

}  // namespace synth::music
