#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// RIFF WAVE, 16-bit signed PCM, mono. Header-only so the tests can check the bytes
// without linking the synthesiser.
namespace synth {

inline std::int16_t ToPcm16(float sample) {
    // Clamp first: a sample over full scale must saturate, not wrap round to the other sign.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

namespace wav_detail {

inline void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xffu));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xffffu));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

inline void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace wav_detail

inline std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, std::uint32_t sampleRate) {
    using namespace wav_detail;
    constexpr std::uint32_t kHeaderAfterRiffSize = 36;  // "WAVE" + fmt chunk (24) + data chunk header (8)
    constexpr std::uint16_t kBytesPerSample = 2;
    if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - kHeaderAfterRiffSize) / kBytesPerSample) {
        throw std::length_error("WAV: " + std::to_string(samples.size()) + " samples do not fit a RIFF file");
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(8 + kHeaderAfterRiffSize + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, kHeaderAfterRiffSize + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);  // fmt chunk size for plain PCM
    PutU16(out, 1);   // PCM
    PutU16(out, 1);   // mono
    PutU32(out, sampleRate);
    PutU32(out, sampleRate * kBytesPerSample);  // byte rate
    PutU16(out, kBytesPerSample);               // block align
    PutU16(out, 16);                            // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        PutU16(out, static_cast<std::uint16_t>(ToPcm16(s)));
    }
    return out;
}

inline void WriteWavFile(const std::filesystem::path& path, const std::vector<float>& samples,
                         std::uint32_t sampleRate) {
    const std::vector<std::uint8_t> bytes = EncodeWav(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace synth
