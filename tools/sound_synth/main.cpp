// Writes every sound of the game as a WAV file, so the game ships no recorded audio:
//   sound_synth OUTPUT_DIR  ->  OUTPUT_DIR/SE/<effect>.wav, OUTPUT_DIR/BGM/<track>.wav

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>

#include "Music.h"
#include "SoundEffects.h"
#include "Synth.h"
#include "WavWriter.h"
#include "game/audio/SoundList.h"

namespace {

struct Sound {
    const char* folder;
    const char* name;  // file name: the sound's name in the game's list
    synth::Samples (*make)();
};

// Every sound of the game's list, each made by the function of its name.
constexpr Sound kSounds[] = {
#define QH_SYNTH_EFFECT(name, source) {"SE", #name, &synth::effects::name},
    QH_SOUND_EFFECTS(QH_SYNTH_EFFECT)
#undef QH_SYNTH_EFFECT
#define QH_SYNTH_TRACK(name) {"BGM", #name, &synth::music::name},
    QH_MUSIC_TRACKS(QH_SYNTH_TRACK)
#undef QH_SYNTH_TRACK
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
        // The build's record that every sound is written.
        std::ofstream(outDir / "sounds.stamp") << std::size(kSounds) << " sounds\n";
    } catch (const std::exception& e) {
        std::cerr << "sound_synth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
