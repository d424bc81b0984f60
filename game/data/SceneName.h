#pragma once
#include <cstdint>

// The game's scenes; Quenhollow::Const::sceneNameDict gives the engine's scene name of each.
enum class SceneName : int32_t {
    Main = 0,
    Clear = 1,
    Title = 2,
    Config = 3,
};
