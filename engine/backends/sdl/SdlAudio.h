#pragma once
#include <SDL.h>

#include <mutex>
#include <vector>

#include "engine/backends/sdl/PlaybackSnapshot.h"
#include "engine/backends/sdl/VoiceMixer.h"

namespace engine::sdl {

// Sound through SDL: 44100 Hz stereo floats, every playing source at its volume and its mixer
// group's level. Without a sound device SDL's "dummy" driver stands in (said once in the log) and
// the game goes on silent. The frame loop publishes the playing sources once per frame; the audio
// callback takes them under one small lock and mixes outside it.
class SdlAudio final {
public:
    static constexpr int kRate = 44100;

    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Update(float unscaledDelta);
    bool hasOutput() const { return device_ != 0; }

private:
    bool TryOpen();
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    PlaybackSnapshot snapshot_;  // frame loop only

    std::mutex lock_;  // guards published_ and version_
    std::vector<VoiceState> published_;
    uint64_t version_ = 0;

    VoiceMixer mixer_{kRate};  // audio thread only
    uint64_t appliedVersion_ = 0;
};

}  // namespace engine::sdl
