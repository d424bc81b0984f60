// Writes every sound of the game as a WAV file, so the game ships no recorded audio:
//   sound_synth OUTPUT_DIR  ->  OUTPUT_DIR/SE/<effect>.wav, OUTPUT_DIR/BGM/<track>.wav

#include <exception>
#include <filesystem>
#include <iostream>

#include "Music.h"
#include "SoundEffects.h"
#include "Synth.h"
#include "WavWriter.h"

namespace {

struct Sound {
    const char* folder;
    const char* name;  // file name; the game's effect and track names, as the audio manager lists them
    synth::Samples (*make)();
};

constexpr Sound kSounds[] = {
    {"SE", "OpenLetter", &synth::effects::OpenLetter},
    {"SE", "CloseLetter", &synth::effects::CloseLetter},
    {"SE", "Heal", &synth::effects::Heal},
    {"SE", "MouseHover", &synth::effects::MouseHover},
    {"SE", "Think", &synth::effects::Think},
    {"SE", "MapClose", &synth::effects::MapClose},
    {"SE", "MapOpen", &synth::effects::MapOpen},
    {"SE", "Warp", &synth::effects::Warp},
    {"SE", "ItemOpen", &synth::effects::ItemOpen},
    {"SE", "ItemClose", &synth::effects::ItemClose},
    {"SE", "PickedItemGet", &synth::effects::PickedItemGet},
    {"SE", "NG", &synth::effects::NG},
    {"SE", "Question_Answer", &synth::effects::Question_Answer},
    {"SE", "Hit_Number", &synth::effects::Hit_Number},
    {"SE", "Open_Exit_Door", &synth::effects::Open_Exit_Door},
    {"SE", "StartButton", &synth::effects::StartButton},
    {"BGM", "Main", &synth::music::Main},
    {"BGM", "Sub", &synth::music::Sub},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_synth OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path outDir = argv[1];
        for (const Sound& sound : kSounds) {
            const std::filesystem::path folder = outDir / sound.folder;
            std::filesystem::create_directories(folder);
            synth::WriteWavFile(folder / (std::string(sound.name) + ".wav"), sound.make(), synth::kSampleRate);
        }
    } catch (const std::exception& e) {
        std::cerr << "sound_synth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
