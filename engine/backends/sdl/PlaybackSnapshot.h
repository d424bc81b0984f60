#pragma once
#include <cstdint>
#include <vector>

#include "engine/backends/sdl/VoiceMixer.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace engine::sdl {

// The frame loop's side of the sound: each frame, after playback has advanced, the playing sources
// become voice states for the mixer. A source whose position moved as the frame's time says keeps
// its generation; one that started (or started over, or jumped) gets a new one, starting where it
// stood at the beginning of the frame (so a sound started this frame plays from its beginning).
class PlaybackSnapshot {
public:
    // Positions further off than this from where the frame's time puts them count as a jump.
    static constexpr double kJumpTolerance = 0.02;  // seconds

    PlaybackSnapshot();
    const std::vector<VoiceState>& Take(const std::vector<AudioSource*>& playing, float frameSeconds);

private:
    struct Seen {
        const AudioSource* source;
        const AudioClip* clip;
        double time;
        uint64_t generation;
    };
    std::vector<Seen> seen_;
    std::vector<Seen> nextSeen_;
    std::vector<VoiceState> states_;
    uint64_t nextGeneration_ = 1;
};

}  // namespace engine::sdl
