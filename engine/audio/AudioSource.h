#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip at a volume into a mixer group. Playback time advances in the frame loop's audio
// phase (AdvancePlayback); the source plays while its clip has time left, or for ever when looping.
// The process-wide list of playing sources is what a sound backend mixes.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1

    // Plays clip from its beginning (restarting it when it plays). Nothing happens without a clip or
    // while the source is disabled.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Position in the playing clip, in seconds and in sample frames.
    float time() const { return static_cast<float>(position_); }
    int64_t timeSamples() const;

    // The audio phase of the frame loop: moves every playing source on by `seconds`.
    static void AdvancePlayback(float seconds);
    static const std::vector<AudioSource*>& PlayingSources() { return Playing(); }

protected:
    // A source stops when it is disabled or its object goes inactive (also when its scene unloads).
    void OnDisable() override { Halt(); }
    bool WantsUpdate() const override { return false; }

private:
    static std::vector<AudioSource*>& Playing();  // the running runtime's (the runtime defines this)
    void Halt();  // stops without a trace line

    float volume_ = 1.0f;
    bool playing_ = false;
    double position_ = 0.0;
    std::shared_ptr<AudioClip> playingClip_;  // what Play started, even if clip is reassigned
};

}  // namespace engine
