#include "game/content/AudioRig.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioInfo.h"
#include "game/audio/AudioManager.h"

namespace Quenhollow::content {

namespace {

// The designer's source volumes: music sits under the effects.
constexpr float kMusicVolume = 0.6f;
constexpr float kEffectVolume = 1.0f;

struct SourceSetup {
    const char* name;          // also the mixer group's name
    const char* volumeParameter;
    float volume;
    bool loop;
};

// In AudioInfo::Source order.
constexpr SourceSetup kSources[] = {
    {"BGM1", "BGM1Vol", kMusicVolume, true},
    {"BGM2", "BGM2Vol", kMusicVolume, true},
    {"SE1", "SE1Vol", kEffectVolume, false},
    {"SE2", "SE2Vol", kEffectVolume, false},
};

}  // namespace

AudioManager* BuildAudioRig() {
    // Load first, so a missing clip leaves no half-built rig in the scene.
    std::shared_ptr<AudioInfo> info = AudioInfo::Load("Param/AudioInfo");
    auto mixer = std::make_shared<engine::AudioMixer>("QuenhollowMixer");
    for (const SourceSetup& setup : kSources) mixer->ExposeParameter(setup.volumeParameter, 0.0f);

    engine::GameObject* root = engine::GameObject::Create("AudioManager");
    auto* manager = root->AddComponent<AudioManager>();
    manager->_audioMixer = mixer;
    manager->_AISO = std::move(info);
    for (const SourceSetup& setup : kSources) {
        auto* source = engine::GameObject::Create(setup.name, root->transform())->AddComponent<engine::AudioSource>();
        source->SetVolume(setup.volume);
        source->loop = setup.loop;
        source->outputAudioMixerGroup = mixer->AddGroup(setup.name, setup.volumeParameter);
        manager->_audioSourceList.emplace_back(source);
    }
    return manager;
}

}  // namespace Quenhollow::content
