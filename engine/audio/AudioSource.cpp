/*
 * Keeps the list of playing sources in step with each source's own state. Play adds a source, Halt
 * removes it, and AdvancePlayback moves time on and drops those that have finished; a listed
 * source has a playingClip_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"

namespace engine {

// The list holds plain pointers, so a source must leave it before it dies.
AudioSource::~AudioSource() { Halt(); }

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (!playing_) Playing().push_back(this);
    playing_ = true;
    position_ = 0.0;
    playingClip_ = clip;
    if (Trace::Enabled()) Trace::Line("play " + clip->name() + " on " + name());
}

void AudioSource::Stop() {
    if (!playing_) return;
    Halt();
    if (Trace::Enabled()) Trace::Line("stop " + name());
}

void AudioSource::Halt() {
    if (!playing_) return;
    playing_ = false;
    position_ = 0.0;
    playingClip_.reset();
    auto& list = Playing();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

int64_t AudioSource::timeSamples() const {
    if (!playingClip_) return 0;
    const auto frame = static_cast<int64_t>(position_ * playingClip_->frequency());
    // The cap is needed because length() is rounded to float, so the product can land just past
    // the last frame.
    return std::min(frame, playingClip_->samples());
}

void AudioSource::AdvancePlayback(float seconds) {
    auto& list = Playing();
    size_t kept = 0;
    for (AudioSource* source : list) {
        const double length = source->playingClip_->length();
        source->position_ += seconds;
        if (source->position_ >= length) {
            // A clip of zero length ends even when looping, since fmod by zero gives NaN.
            if (source->loop && length > 0.0) {
                // Keeps the overshoot: a 2 second clip that reaches 2.25 goes on from 0.25.
                source->position_ = std::fmod(source->position_, length);
            } else {
                // The clip ran out: the source is idle again.
                source->playing_ = false;
                source->position_ = 0.0;
                source->playingClip_.reset();
                continue;
            }
        }
        // Survivors move down over the dropped entries, keeping their order without a second list.
        list[kept++] = source;
    }
    list.resize(kept);
}

}  // namespace engine
