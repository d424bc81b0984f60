#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of a mixer that audio sources feed; its level is the mixer parameter named by
// volumeParameter (0 dB when it names none).
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, std::string volumeParameter)
        : mixer_(&mixer), name_(std::move(name)), volumeParameter_(std::move(volumeParameter)) {}

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    const std::string& volumeParameter() const { return volumeParameter_; }
    float VolumeDb() const;

private:
    AudioMixer* mixer_;
    std::string name_;
    std::string volumeParameter_;
};

// A mixer asset with exposed parameters in decibels. Make it with std::make_shared: its groups
// share its ownership, so a source that outputs to a group keeps the mixer alive.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Makes a parameter settable by name, starting at initialDb.
    void ExposeParameter(std::string name, float initialDb = 0.0f);
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

    // False (and nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

private:
    std::string name_;
    std::vector<std::pair<std::string, float>> parameters_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
