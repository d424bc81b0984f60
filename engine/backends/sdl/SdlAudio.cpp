#include "engine/backends/sdl/SdlAudio.h"

#include <alsa/asoundlib.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"

namespace engine::sdl {

namespace {
// ALSA prints every failed probe ("ALSA lib confmisc.c: cannot find card '0'", ...) to standard
// error, where the engine trace goes. SDL's own error says why no device opened, and that is
// logged once below, so ALSA's lines are dropped.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

SdlAudio::SdlAudio() {
    published_.reserve(64);
    snd_lib_error_set_handler(&IgnoreAlsaMessage);
    if (!TryOpen()) {
        const std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (TryOpen()) {
            Debug::Log("No sound device (" + reason + "); using SDL's dummy audio driver, so the game is silent");
        } else {
            Debug::Log("No sound output at all (" + reason + "; dummy driver: " + SDL_GetError() +
                       "); the game is silent");
            return;
        }
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    if (device_ != 0) return true;
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", reason.c_str());
    return false;
}

void SdlAudio::Update(float unscaledDelta) {
    const std::vector<VoiceState>& states = snapshot_.Take(AudioSource::PlayingSources(), unscaledDelta);
    if (device_ == 0) return;
    std::lock_guard<std::mutex> guard(lock_);
    published_ = states;
    ++version_;
}

void SdlAudio::Callback(void* userdata, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudio*>(userdata);
    {
        std::lock_guard<std::mutex> guard(self->lock_);
        if (self->appliedVersion_ != self->version_) {
            self->mixer_.Apply(self->published_);
            self->appliedVersion_ = self->version_;
        }
    }
    self->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine::sdl
