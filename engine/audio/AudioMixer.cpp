/*
 * Keeps a mixer's named decibel levels and its groups. A group stores only the name of its
 * parameter and looks the level up through the mixer on each VolumeDb call, so a SetFloat shows at
 * once in the groups that use that name.
 */
#include "engine/audio/AudioMixer.h"

#include <cstdio>

#include "engine/core/Trace.h"

namespace engine {

float AudioMixerGroup::VolumeDb() const {
    float db = 0.0f;
    // An unknown name leaves db untouched, so the group then plays at 0 dB.
    if (!volumeParameter_.empty()) mixer_->GetFloat(volumeParameter_, db);
    return db;
}

void AudioMixer::ExposeParameter(std::string name, float initialDb) {
    for (auto& [key, value] : parameters_) {
        if (key == name) {
            // Exposing a name again resets its value and keeps names unique.
            value = initialDb;
            return;
        }
    }
    parameters_.emplace_back(std::move(name), initialDb);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), std::move(volumeParameter)));
    // This pointer aims at the group but counts as an owner of the mixer. Groups are held by
    // unique_ptr, so their addresses survive growth of the vector.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : groups_)
        if (group->name() == name) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group.get());
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& [key, current] : parameters_) {
        if (key != name) continue;
        current = value;
        if (Trace::Enabled()) {
            char db[32];
            std::snprintf(db, sizeof db, "%.2f", static_cast<double>(value));
            Trace::Line("mixer " + key + "=" + db);
        }
        return true;
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const auto& [key, current] : parameters_) {
        if (key == name) {
            value = current;
            return true;
        }
    }
    return false;
}

}  // namespace engine
