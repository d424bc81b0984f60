/*
 * Turns a published list of playing sources into clamped stereo output. Apply rebuilds the voices
 * from that list, carrying positions over from the old ones, and Mix then advances and sums them.
 * Both change the voices without a lock, so their calls must not overlap.
 */
#include "engine/backends/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate) {
    voices_.reserve(64);
    next_.reserve(64);
}

void VoiceMixer::Apply(const std::vector<VoiceState>& published) {
    next_.clear();
    for (const VoiceState& state : published) {
        // An empty clip would give fmod a zero length and leave no frame to read.
        if (!state.clip || state.clip->samples() <= 0 || state.clip->channels() <= 0) continue;
        Voice voice;
        voice.state = state;
        voice.cursor = std::max(0.0, state.startFrame);
        for (const Voice& old : voices_) {
            // All three must match for a voice to carry on; a new generation or clip begins at
            // startFrame instead.
            if (old.state.source == state.source && old.state.generation == state.generation &&
                old.state.clip == state.clip) {
                voice.cursor = old.cursor;
                voice.finished = old.finished;
                break;
            }
        }
        next_.push_back(std::move(voice));
    }
    // Swapping keeps the storage of both lists for reuse by the next call.
    voices_.swap(next_);
}

int VoiceMixer::sounding() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.finished; }));
}

void VoiceMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const AudioClip& clip = *voice.state.clip;
    const std::vector<int16_t>& data = clip.data();
    const int channels = clip.channels();
    const int64_t length = clip.samples();
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output moves by 0.5.
    const double step = static_cast<double>(clip.frequency()) / static_cast<double>(outputRate_);
    const float gain = voice.state.gain / 32768.0f;
    auto sample = [&](int64_t frame, int channel) {
        return static_cast<float>(data[static_cast<size_t>(frame * channels + std::min(channel, channels - 1))]);
    };
    for (int i = 0; i < frames; ++i) {
        if (voice.cursor >= static_cast<double>(length)) {
            if (!voice.state.loop) {
                voice.finished = true;
                return;
            }
            // Keeps the fraction across the loop point: 100.5 in a clip of 100 frames becomes 0.5.
            voice.cursor = std::fmod(voice.cursor, static_cast<double>(length));
        }
        const auto frame = static_cast<int64_t>(voice.cursor);
        const auto t = static_cast<float>(voice.cursor - static_cast<double>(frame));
        int64_t after = frame + 1;
        // The last frame blends into the first when looping, otherwise into itself, so no read
        // passes the end.
        if (after >= length) after = voice.state.loop ? 0 : frame;
        for (int c = 0; c < 2; ++c) {
            const float a = sample(frame, c);
            const float b = sample(after, c);
            // At cursor 10.25, samples 100 and 200 give 125 before gain. Adding relies on Mix
            // having zeroed the buffer.
            out[2 * i + c] += (a + (b - a) * t) * gain;
        }
        voice.cursor += step;
    }
}

void VoiceMixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.finished) continue;
        if (voice.state.gain > 0.0f) {
            MixVoice(voice, stereo, frames);
            continue;
        }
        // A muted voice still moves on, so raising the volume resumes it at the right place.
        voice.cursor += static_cast<double>(voice.state.clip->frequency()) / outputRate_ * frames;
    }
    // Clamped only after the voices are summed: 0.8 and 0.5 give 1.0.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace engine::sdl
