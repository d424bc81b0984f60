#pragma once
#include <map>
#include <string>
#include <utility>

#include "game/data/Language.h"
#include "game/data/SceneName.h"
#include "game/data/Spot.h"

namespace Quenhollow {

// Names and texts every subsystem shares and nobody changes. Look keys up with at(): a key the map
// does not hold (a language other than the two, a spot outside the eight) fails in the caller.
// Filled before main() runs, so they are ready for every use.
class Const {
public:
    Const() = delete;

    static inline const std::map<SceneName, std::string> sceneNameDict = {
        {SceneName::Main, "Quenhollow_Stage01"},
        {SceneName::Clear, "Quenhollow_Clear"},
        {SceneName::Title, "Quenhollow_Title"},
        {SceneName::Config, "Quenhollow_Config"},
    };

    static inline const std::string REWARDED_AD_GAMEOBJ = "VantrelRewardedAd";

    static inline const std::map<Language, std::string> hintAnnounceDict = {
        {Language::English, "You can get a hint when you see the ad. Do you want to see the ad?"},
        {Language::Japanese, "広告を見るとヒントがもらえます。広告を見ますか？"},
    };

    // Display name of each area, by (spot, language).
    static inline const std::map<std::pair<Spot, Language>, std::string> areaDict = {
        {{Spot::No01, Language::English}, "Corridor"},
        {{Spot::No02, Language::English}, "Big Fan"},
        {{Spot::No03, Language::English}, "Bedroom"},
        {{Spot::No04, Language::English}, "Power House"},
        {{Spot::No05, Language::English}, "Monitoring Room"},
        {{Spot::No06, Language::English}, "Tube Reactor"},
        {{Spot::No07, Language::English}, "Night Keeper's Room"},
        {{Spot::No08, Language::English}, "Exit Door"},
        {{Spot::No01, Language::Japanese}, "通路"},
        {{Spot::No02, Language::Japanese}, "大型換気扇"},
        {{Spot::No03, Language::Japanese}, "寝室"},
        {{Spot::No04, Language::Japanese}, "動力室"},
        {{Spot::No05, Language::Japanese}, "監視室"},
        {{Spot::No06, Language::Japanese}, "反応塔"},
        {{Spot::No07, Language::Japanese}, "宿直室"},
        {{Spot::No08, Language::Japanese}, "出口"},
    };
};

}  // namespace Quenhollow
