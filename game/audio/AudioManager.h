#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioInfo.h"
#include "game/data/SceneSingleton.h"

namespace Quenhollow {

// The scene's sound: one music track and the effects on four sources routed through the mixer,
// whose four volume parameters follow the user's volume steps. Others name sounds only by the
// AudioInfo enums and reach the manager through SceneSingleton<AudioManager>::Instance().
class AudioManager : public SceneSingleton<AudioManager> {
public:
    // Set by the scene
    std::shared_ptr<engine::AudioMixer> _audioMixer;  // exposes BGM1Vol, BGM2Vol, SE1Vol, SE2Vol (dB)
    std::vector<engine::Ref<engine::AudioSource>> _audioSourceList;  // four sources, in Source order
    std::shared_ptr<AudioInfo> _AISO;

    // Starts a track on its source unless it already plays there.
    void PlayBGM(AudioInfo::BGMList bgm, float fadeInTime);
    // Starts an effect on its source. The same effect already playing restarts only when immediateFlg.
    void PlaySE(AudioInfo::SEList se, float fadeInTime, bool immediateFlg);
    bool PlayBGMWhatChk(AudioInfo::BGMList bgm);
    bool PlaySEWhatChk(AudioInfo::SEList se);
    // A playing source goes to volume 0 and stops; an idle one is left as it is.
    void StopBGM(AudioInfo::Source bgmType);
    // A playing source stops and keeps its volume.
    void StopSE(AudioInfo::Source seType);
    void AllAudioStop();
    // Volume fades; playback is neither stopped nor started.
    void BGM1FadeOut(float duration);
    void BGM2FadeOut(float duration);
    void BGM1FadeIn(float duration);
    void SE1PlayImmidiate(int32_t seno);
    // Turns the stored volume steps into mixer decibels.
    void SetVolToAudioMixer();

    // The sources' designer volumes, in Source order, that every play fades up to.
    const std::vector<float>& defValumeList() const { return _defValumeList; }

protected:
    // Replaces the singleton check: a second audio manager in a scene is not removed.
    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }  // it only reacts to calls

private:
    engine::AudioSource& SourceAt(AudioInfo::Source source) const;
    // Clip, fade up to the source's designer volume, play from the beginning.
    void PlayOn(AudioInfo::Source source, const std::shared_ptr<engine::AudioClip>& clip, float fadeInTime);
    void FadeSource(AudioInfo::Source source, float to, float duration);

    std::vector<float> _defValumeList;
    std::array<engine::Tween, 4> fades_;  // the running volume fade of each source
};

}  // namespace Quenhollow
