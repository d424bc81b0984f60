#pragma once

#include "Synth.h"

// The two music tracks, each a seamless loop: its last sample runs straight into its first.
namespace synth::music {

Samples Main();
Samples Sub();

}  // namespace synth::music
