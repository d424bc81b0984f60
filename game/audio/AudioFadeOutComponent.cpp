/*
 * Fades two scene-bound music sources to silence, throwing an error that names the field when one
 * is not set.
 */
#include "game/audio/AudioFadeOutComponent.h"

#include <stdexcept>
#include <string>

#include "game/audio/VolumeFade.h"

namespace Quenhollow {

namespace {

engine::AudioSource& Required(const engine::Ref<engine::AudioSource>& source, const char* field) {
    if (!source) throw std::logic_error(std::string("AudioFadeOutComponent: ") + field + " is not set");
    return *source;
}

}  // namespace

// The returned tweens are dropped, so nothing here can end a fade early.
void AudioFadeOutComponent::BGMFadeOut(float duration) {
    FadeVolume(Required(m_AudioSource_BGM1, "m_AudioSource_BGM1"), 0.0f, duration);
    FadeVolume(Required(m_AudioSource_BGM2, "m_AudioSource_BGM2"), 0.0f, duration);
}

}  // namespace Quenhollow
