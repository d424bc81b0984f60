/*
 * Turns the audio asset's text into clip lists: the text gives two folders, SoundList.h gives the
 * names, and each clip is loaded from the two joined. The lists keep the order of the names, which
 * is what lets the enums of AudioInfo index them.
 */
#include "game/audio/AudioInfo.h"

#include <array>
#include <stdexcept>

#include "engine/json/FieldTable.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenhollow {

namespace {

// The asset's text form: where the clips lie. Their names come from SoundList.h.
struct AudioInfoText {
    std::string bgmFolder = "Audio/BGM";
    std::string seFolder = "Audio/SE";

    static const engine::json::FieldTable<AudioInfoText>& Fields() {
        // Built on the first call and shared by later ones, which is why a reference can be
        // returned.
        static const auto table = engine::json::FieldTable<AudioInfoText>{}
                                      .Field("bgmFolder", &AudioInfoText::bgmFolder)
                                      .Field("seFolder", &AudioInfoText::seFolder)
                                      .RefuseUnknownKeys();
        return table;
    }
};

// N comes from the name array, so a sound added to SoundList.h is loaded without a change here.
template <size_t N>
std::vector<std::shared_ptr<engine::AudioClip>> LoadClips(const std::array<const char*, N>& names, const std::string& folder,
                                                          const std::string& asset, const char* kind) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    clips.reserve(N);
    for (const char* name : names) {
        // With the default folder, Warp is read from Audio/SE/Warp and lands at index 7, its value
        // in SEList.
        const std::string path = folder + "/" + name;
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        // Skipping a missing clip instead would move each later one down an index, and the enums
        // would play the wrong sounds.
        if (!clip) throw std::runtime_error(asset + ": " + kind + " " + name + ": no audio clip at " + path);
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

std::shared_ptr<AudioInfo> AudioInfo::Load(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) throw std::runtime_error(path + ": no such text asset");
    const auto text = engine::json::ReadObject<AudioInfoText>(asset->text, path);
    auto info = std::make_shared<AudioInfo>();
    info->bgmClips = LoadClips(sounds::kMusicNames, text.bgmFolder, path, "music track");
    info->seClips = LoadClips(sounds::kEffectNames, text.seFolder, path, "sound effect");
    return info;
}

}  // namespace Quenhollow
