#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace Quenhollow {

// Fades a source's volume from where it is to `to` over `duration` seconds of game time with the
// default ease; a duration of 0 sets it at once. The fade stops quietly if the source is destroyed.
engine::Tween FadeVolume(engine::AudioSource& source, float to, float duration);

}  // namespace Quenhollow
