#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quenhollow {

// Silences two music sources by fading their volume to 0 as soon as it starts. Works on the
// sources directly and never stops or starts playback.
class AudioFadeOutComponent : public engine::Component {
public:
    // Set by the scene
    engine::Ref<engine::AudioSource> m_AudioSource_BGM1;
    engine::Ref<engine::AudioSource> m_AudioSource_BGM2;
    float fadeOutTime = 0.0f;  // seconds

    // Fades both sources to 0 over duration seconds, side by side.
    void BGMFadeOut(float duration);

protected:
    void Start() override { BGMFadeOut(fadeOutTime); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace Quenhollow
