#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/audio/SoundList.h"

namespace Quenhollow {

// The designer's audio asset ("Param/AudioInfo"): the music and effect clips, and which of the
// audio manager's four sources plays each of them.
class AudioInfo {
public:
    // Index into the audio manager's source list and default-volume list.
    enum class Source : int32_t { BGM1 = 0, BGM2 = 1, SE1 = 2, SE2 = 3 };
    // Index into bgmClips; the music tracks of game/audio/SoundList.h, Main = 0 and Sub = 1.
    enum class BGMList : int32_t {
#define QH_BGM_MEMBER(name) name,
        QH_MUSIC_TRACKS(QH_BGM_MEMBER)
#undef QH_BGM_MEMBER
    };
    static_assert(static_cast<int32_t>(BGMList::Main) == 0 && static_cast<int32_t>(BGMList::Sub) == 1);
    // Index into seClips; the effects of game/audio/SoundList.h, 0 to 15.
    enum class SEList : int32_t {
#define QH_SE_MEMBER(name, source) name,
        QH_SOUND_EFFECTS(QH_SE_MEMBER)
#undef QH_SE_MEMBER
    };

    std::vector<std::shared_ptr<engine::AudioClip>> bgmClips;  // element i plays BGMList i
    std::vector<std::shared_ptr<engine::AudioClip>> seClips;   // element i plays SEList i

    // Only Main has a music source; nothing plays Sub.
    static inline const std::map<BGMList, Source> ConstBGMSourceDic = {{BGMList::Main, Source::BGM1}};
    // Every effect shares SE1, so a new one cuts off the one that plays, except MouseHover on SE2.
    static inline const std::map<SEList, Source> ConstSESourceDic = {
#define QH_SE_SOURCE(name, source) {SEList::name, Source::source},
        QH_SOUND_EFFECTS(QH_SE_SOURCE)
#undef QH_SE_SOURCE
    };

    // Reads the asset (the folders of the music and of the effects) and loads every clip of
    // SoundList.h from them. Throws naming the asset and the sound when the text is bad or a clip
    // does not load.
    static std::shared_ptr<AudioInfo> Load(const std::string& path = "Param/AudioInfo");
};

}  // namespace Quenhollow
