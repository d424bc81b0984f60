#pragma once
// The game's sounds, listed once. Each effect names the audio manager's source that plays it; the
// order is that of AudioInfo::SEList and AudioInfo::BGMList. The audio asset loads the clip
// <folder>/<name> of each, and the build's sound synthesiser writes <name>.wav for each from its
// function of that name. A new sound is one line here and its function in tools/sound_synth.
//
// The lists are macros so that the enums, the source table, the clip names and the synthesiser's
// table all expand from them: X(name, source) for effects, X(name) for music tracks.
#include <array>
#include <string_view>

#define QH_SOUND_EFFECTS(X)  \
    X(OpenLetter, SE1)       \
    X(CloseLetter, SE1)      \
    X(Heal, SE1)             \
    X(MouseHover, SE2)       \
    X(Think, SE1)            \
    X(MapClose, SE1)         \
    X(MapOpen, SE1)          \
    X(Warp, SE1)             \
    X(ItemOpen, SE1)         \
    X(ItemClose, SE1)        \
    X(PickedItemGet, SE1)    \
    X(NG, SE1)               \
    X(Question_Answer, SE1)  \
    X(Hit_Number, SE1)       \
    X(Open_Exit_Door, SE1)   \
    X(StartButton, SE1)

#define QH_MUSIC_TRACKS(X) \
    X(Main)                \
    X(Sub)

namespace Quenhollow::sounds {

#define QH_SOUND_NAME(name, ...) #name,
inline constexpr std::array kEffectNames{QH_SOUND_EFFECTS(QH_SOUND_NAME)};
inline constexpr std::array kMusicNames{QH_MUSIC_TRACKS(QH_SOUND_NAME)};
#undef QH_SOUND_NAME

}  // namespace Quenhollow::sounds
