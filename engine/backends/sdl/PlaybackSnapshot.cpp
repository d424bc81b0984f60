/*
 * Turns the playing sources into voice states and decides which of them carry on from the previous
 * call. Take predicts each source's position from its last one plus the frame time, and a match
 * keeps the generation number. Two lists of remembered positions swap roles at the end of each
 * call.
 */
#include "engine/backends/sdl/PlaybackSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine::sdl {

PlaybackSnapshot::PlaybackSnapshot() {
    seen_.reserve(64);
    nextSeen_.reserve(64);
    states_.reserve(64);
}

namespace {

// Distance between two positions in a clip, around the end when it loops.
double Distance(double a, double b, double length, bool loop) {
    double d = std::abs(a - b);
    // In a 10 second loop, 9.995 and 0.005 are 9.99 apart directly but 0.01 around the end.
    if (loop && length > 0.0) d = std::min(d, length - std::fmod(d, length));
    return d;
}

}  // namespace

const std::vector<VoiceState>& PlaybackSnapshot::Take(const std::vector<AudioSource*>& playing, float frameSeconds) {
    states_.clear();
    nextSeen_.clear();
    const double delta = frameSeconds;
    for (const AudioSource* source : playing) {
        if (!source->clip) continue;
        const AudioClip* clip = source->clip.get();
        const double time = source->time();
        const double length = clip->length();

        // Numbers are handed out from 1, so 0 can mean that no match was found.
        uint64_t generation = 0;
        for (const Seen& s : seen_) {
            if (s.source != source || s.clip != clip) continue;
            double expected = s.time + delta;
            if (source->loop && length > 0.0) expected = std::fmod(expected, length);
            if (Distance(time, expected, length, source->loop) <= kJumpTolerance) generation = s.generation;
            break;
        }
        const bool fresh = generation == 0;
        if (fresh) generation = nextGeneration_++;
        nextSeen_.push_back(Seen{source, clip, time, generation});

        VoiceState state;
        state.source = source;
        state.generation = generation;
        state.clip = source->clip;
        // A fresh voice steps back by one frame's time, clamped at the clip's start.
        state.startFrame = std::max(0.0, fresh ? time - delta : time) * clip->frequency();
        const auto& group = source->outputAudioMixerGroup;
        state.gain = source->volume() * (group ? DecibelsToGain(group->VolumeDb()) : 1.0f);
        state.loop = source->loop;
        states_.push_back(std::move(state));
    }
    // Sources not in this call's list are forgotten here and get a new generation when they
    // return.
    seen_.swap(nextSeen_);
    // The list is reused: the next call overwrites what this reference shows.
    return states_;
}

}  // namespace engine::sdl
