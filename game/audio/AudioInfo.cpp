#include "game/audio/AudioInfo.h"

#include <stdexcept>

#include "engine/json/FieldTable.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenhollow {

namespace {

// The asset's text form: the clips by resource path.
struct AudioInfoText {
    std::vector<std::string> bgmClips;
    std::vector<std::string> seClips;

    static const engine::json::FieldTable<AudioInfoText>& Fields() {
        static const auto table = engine::json::FieldTable<AudioInfoText>{}
                                      .Field("bgmClips", &AudioInfoText::bgmClips)
                                      .Field("seClips", &AudioInfoText::seClips);
        return table;
    }
};

std::vector<std::shared_ptr<engine::AudioClip>> LoadClips(const std::vector<std::string>& paths,
                                                          const std::string& asset, const char* key) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    clips.reserve(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        auto clip = engine::Resources::Load<engine::AudioClip>(paths[i]);
        if (!clip) {
            throw std::runtime_error(asset + ": key \"" + key + "\": item " + std::to_string(i) + ": no audio clip at " +
                                     paths[i]);
        }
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
    info->bgmClips = LoadClips(text.bgmClips, path, "bgmClips");
    info->seClips = LoadClips(text.seClips, path, "seClips");
    return info;
}

}  // namespace Quenhollow
