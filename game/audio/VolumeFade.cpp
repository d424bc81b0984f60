#include "game/audio/VolumeFade.h"

#include "engine/core/Ref.h"

namespace Quenhollow {

engine::Tween FadeVolume(engine::AudioSource& source, float to, float duration) {
    engine::Ref<engine::AudioSource> target = &source;
    // The link keeps the setter from ever running on a destroyed source.
    return engine::Tween::To([target] { return target->volume(); }, [target](float v) { target->SetVolume(v); }, to,
                             duration)
        .SetLink(&source);
}

}  // namespace Quenhollow
