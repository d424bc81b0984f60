#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Quenhollow {

// The designer's audio asset ("Param/AudioInfo"): the music and effect clips, and which of the
// audio manager's four sources plays each of them.
class AudioInfo {
public:
    // Index into the audio manager's source list and default-volume list.
    enum class Source : int32_t { BGM1 = 0, BGM2 = 1, SE1 = 2, SE2 = 3 };
    // Index into bgmClips.
    enum class BGMList : int32_t { Main = 0, Sub = 1 };
    // Index into seClips.
    enum class SEList : int32_t {
        OpenLetter = 0,
        CloseLetter = 1,
        Heal = 2,
        MouseHover = 3,
        Think = 4,
        MapClose = 5,
        MapOpen = 6,
        Warp = 7,
        ItemOpen = 8,
        ItemClose = 9,
        PickedItemGet = 10,
        NG = 11,
        Question_Answer = 12,
        Hit_Number = 13,
        Open_Exit_Door = 14,
        StartButton = 15,
    };

    std::vector<std::shared_ptr<engine::AudioClip>> bgmClips;  // element i plays BGMList i
    std::vector<std::shared_ptr<engine::AudioClip>> seClips;   // element i plays SEList i

    // Only Main has a music source; nothing plays Sub.
    static inline const std::map<BGMList, Source> ConstBGMSourceDic = {{BGMList::Main, Source::BGM1}};
    // Every effect shares SE1, so a new one cuts off the one that plays, except MouseHover on SE2.
    static inline const std::map<SEList, Source> ConstSESourceDic = {
        {SEList::OpenLetter, Source::SE1},    {SEList::CloseLetter, Source::SE1},
        {SEList::Heal, Source::SE1},          {SEList::MouseHover, Source::SE2},
        {SEList::Think, Source::SE1},         {SEList::MapClose, Source::SE1},
        {SEList::MapOpen, Source::SE1},       {SEList::Warp, Source::SE1},
        {SEList::ItemOpen, Source::SE1},      {SEList::ItemClose, Source::SE1},
        {SEList::PickedItemGet, Source::SE1}, {SEList::NG, Source::SE1},
        {SEList::Question_Answer, Source::SE1}, {SEList::Hit_Number, Source::SE1},
        {SEList::Open_Exit_Door, Source::SE1},  {SEList::StartButton, Source::SE1},
    };

    // Reads the asset (clip resource paths, in enum order) and loads every clip. Throws naming the
    // asset and the entry when the text is bad or a clip does not load.
    static std::shared_ptr<AudioInfo> Load(const std::string& path = "Param/AudioInfo");
};

}  // namespace Quenhollow
