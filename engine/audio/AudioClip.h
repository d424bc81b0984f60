#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

// Decoded sound: 16-bit samples, interleaved by channel. Loaded from PATH.wav under Resources/ by
// Resources::Load<AudioClip>(PATH); named after the file, as the designer sees it.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> data);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames per channel.
    int64_t samples() const { return samples_; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }
    const std::vector<int16_t>& data() const { return data_; }

    // "NAME (AudioClip)", the form log lines use.
    std::string ToString() const { return name_ + " (AudioClip)"; }

    // Decodes a RIFF WAVE file of 16-bit PCM. Throws std::runtime_error naming `source` when the
    // bytes are not such a file.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                              const std::string& source);

private:
    std::string name_;
    int frequency_;
    int channels_;
    int64_t samples_;
    std::vector<int16_t> data_;
};

// A missing file yields null; a file that is not 16-bit PCM WAVE throws.
template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path);

}  // namespace engine
