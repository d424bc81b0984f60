/*
 * Turns the bytes of a WAVE file into an AudioClip. Resources::Load finds and reads the file, then
 * FromWav walks its chunks, checks the format and converts the samples. The byte helpers do no
 * range checks, so their callers must make sure the bytes exist first.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// WAVE numbers are little-endian: bytes 44 AC 00 00 in hex give 0xAC44, or 44100. The upper half
// is widened before the shift, which could otherwise overflow a signed int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}

// The array of five holds four letters and the terminator, which is not compared.
bool TagAt(const std::vector<uint8_t>& b, size_t at, const char (&tag)[5]) {
    for (size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> data)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(data)) {
    if (frequency_ <= 0 || channels_ <= 0)
        throw std::invalid_argument("AudioClip " + name_ + ": frequency and channels must be positive");
    // Whole frames only: 7 values in 2 channels count as 3 frames, though data_ keeps all 7.
    samples_ = static_cast<int64_t>(data_.size()) / channels_;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                              const std::string& source) {
    const auto fail = [&](const std::string& why) { return std::runtime_error(source + ": " + why); };
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
        throw fail("not a RIFF WAVE file");

    // Chunks follow one another, each padded to an even size; only "fmt " and "data" matter here.
    bool haveFormat = false;
    int channels = 0;
    int frequency = 0;
    const uint8_t* pcm = nullptr;
    size_t pcmBytes = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        // Subtracting keeps a huge size from wrapping the sum round; the loop condition ensures
        // body is within the file.
        if (size > bytes.size() - body) throw fail("a chunk runs past the end of the file");
        if (TagAt(bytes, at, "fmt ")) {
            if (size < 16) throw fail("the format chunk is too short");
            const uint16_t format = U16(bytes, body);
            channels = U16(bytes, body + 2);
            frequency = static_cast<int>(U32(bytes, body + 4));
            const uint16_t bits = U16(bytes, body + 14);
            if (format != 1 || bits != 16) throw fail("only 16-bit PCM is supported");
            // A rate too large for int turns negative in the cast and is refused here too.
            if (channels == 0 || frequency <= 0) throw fail("no channels or no sample rate");
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            // Conversion waits until the loop is over, so the data chunk may come before the
            // format chunk. The pointer stays valid because bytes is not changed.
            pcm = bytes.data() + body;
            pcmBytes = size;
        }
        // A chunk of 5 bytes takes up 6, so the next header starts at body + 6.
        at = body + size + (size & 1u);
    }
    if (!haveFormat) throw fail("no format chunk");
    if (pcm == nullptr) throw fail("no data chunk");

    // An odd last byte is dropped: 7 bytes make 3 samples.
    std::vector<int16_t> data(pcmBytes / 2);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<int16_t>(static_cast<uint16_t>(pcm[2 * i] | (pcm[2 * i + 1] << 8)));
    return std::make_shared<AudioClip>(name, frequency, channels, std::move(data));
}

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
    const std::string file = FindFile(path, {".wav"});
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t slash = path.find_last_of('/');
    // The clip gets the last part of the path, so "sounds/ui/click" is named "click", while errors
    // quote the full path.
    return AudioClip::FromWav(slash == std::string::npos ? path : path.substr(slash + 1), bytes, path);
}

}  // namespace engine
