#pragma once

#include "Synth.h"

// One function per sound effect of the game, named after the effect. Each returns a finished
// clip: edges faded, peak set.
namespace synth::effects {

Samples OpenLetter();
Samples CloseLetter();
Samples Heal();
Samples MouseHover();
Samples Think();
Samples MapClose();
Samples MapOpen();
Samples Warp();
Samples ItemOpen();
Samples ItemClose();
Samples PickedItemGet();
Samples NG();
Samples Question_Answer();
Samples Hit_Number();
Samples Open_Exit_Door();
Samples StartButton();

}  // namespace synth::effects
