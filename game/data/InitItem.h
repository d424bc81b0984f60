#pragma once
#include <cstdint>

// Keys of the start-up flags in ApplicationEntryPoint::InitializedList().
enum class InitItem : int32_t {
    TitleSceneManager = 0,  // nobody sets it; the table has no entry for it
    AudioManager = 1,       // set by the audio manager when it starts
    TimelineManager = 2,    // set by the game manager when it starts
    LoadMasterData = 3,     // set by the start-up routine as its last step
};
