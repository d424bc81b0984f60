#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::sdl {

// One playing source as the frame loop last saw it, handed to the audio thread.
struct VoiceState {
    const void* source = nullptr;  // which source (identity only)
    uint64_t generation = 0;       // changes whenever the source starts over or jumps
    std::shared_ptr<const AudioClip> clip;
    double startFrame = 0.0;  // where a voice new to the mixer starts, in the clip's sample frames
    float gain = 1.0f;        // the source's volume times its mixer group's level
    bool loop = false;
};

// A mixer group's decibel level as a factor: 10^(dB/20).
float DecibelsToGain(float decibels);

// The audio thread's side: voices that follow the published states and are mixed into
// interleaved stereo floats at the output rate. A voice keeps its own play position from one
// publication to the next (so playback is smooth at any frame rate) until its source starts over.
// Clips at other rates are resampled linearly; mono clips play on both sides.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    void Apply(const std::vector<VoiceState>& published);
    void Mix(float* stereo, int frames);
    // Voices still sounding (finished one-shots stay silent until their source starts over).
    int sounding() const;

private:
    struct Voice {
        VoiceState state;
        double cursor = 0.0;  // clip sample frames
        bool finished = false;
    };
    void MixVoice(Voice& voice, float* stereo, int frames) const;

    int outputRate_;
    std::vector<Voice> voices_;
    std::vector<Voice> next_;
};

}  // namespace engine::sdl
