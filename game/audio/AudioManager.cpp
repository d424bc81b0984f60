/*
 * Plays music and effects on four sources, each with its own clip, designer volume and running
 * fade, all indexed by AudioInfo::Source. A play request turns the enum value into a source and a
 * clip, stops what the source is playing if need be, then sets the clip, fades the volume up and
 * starts playback. Awake must have recorded the designer volumes before anything plays, since
 * those are the levels the fades climb to. The user's volume steps act separately, on the mixer,
 * and leave the sources' own volumes alone.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/audio/VolumeFade.h"
#include "game/data/UserDataManager.h"

namespace Quenhollow {

namespace {

constexpr float kMixerFloorDb = -80.0f;

// Step 10 is full level (0 dB); 0 and below is the mixer's floor.
float VolumeStepToDecibel(int32_t step) {
    // Handled apart because log10 has no finite value at 0 and none at all below it.
    if (step <= 0) return kMixerFloorDb;
    // Step 5 gives 20 * log10(0.5), about -6 dB, and step 1 gives -20 dB.
    const float db = 20.0f * std::log10(static_cast<float>(step) / 10.0f);
    // A step above 10 would come out positive, 20 as about +6 dB, and is held to 0 dB.
    return std::clamp(db, kMixerFloorDb, 0.0f);
}

// The returned reference points into the list, so it holds only while the list is unchanged.
const std::shared_ptr<engine::AudioClip>& ClipAt(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                                 int32_t index, const char* list) {
    if (index < 0 || static_cast<size_t>(index) >= clips.size()) {
        throw std::out_of_range(std::string("AudioManager: AudioInfo.") + list + " has no clip " +
                                std::to_string(index) + " (it holds " + std::to_string(clips.size()) + ")");
    }
    return clips[static_cast<size_t>(index)];
}

// Sub has no music source: asking for it fails before anything changes.
AudioInfo::Source SourceOf(AudioInfo::BGMList bgm) {
    const auto it = AudioInfo::ConstBGMSourceDic.find(bgm);
    if (it == AudioInfo::ConstBGMSourceDic.end())
        throw std::out_of_range("AudioManager: music track " + std::to_string(static_cast<int32_t>(bgm)) +
                                " has no source");
    return it->second;
}

// Also stops numbers cast to SEList that name no effect: 16 is not in the table and throws here.
AudioInfo::Source SourceOf(AudioInfo::SEList se) {
    const auto it = AudioInfo::ConstSESourceDic.find(se);
    if (it == AudioInfo::ConstSESourceDic.end())
        throw std::out_of_range("AudioManager: effect " + std::to_string(static_cast<int32_t>(se)) + " has no source");
    return it->second;
}

const AudioInfo& Info(const std::shared_ptr<AudioInfo>& info) {
    if (!info) throw std::logic_error("AudioManager: no AudioInfo is set");
    return *info;
}

}  // namespace

engine::AudioSource& AudioManager::SourceAt(AudioInfo::Source source) const {
    const auto index = static_cast<int32_t>(source);
    if (index < 0 || static_cast<size_t>(index) >= _audioSourceList.size()) {
        throw std::out_of_range("AudioManager: no audio source " + std::to_string(index) + " (the list holds " +
                                std::to_string(_audioSourceList.size()) + ")");
    }
    // The list holds Refs, not owners, so a source can be destroyed while its entry remains.
    engine::AudioSource* found = _audioSourceList[static_cast<size_t>(index)].Get();
    if (found == nullptr) throw std::logic_error("AudioManager: audio source " + std::to_string(index) + " is gone");
    return *found;
}

// Reading and silencing are two passes: the volumes must be stored before they are zeroed, or each
// later play would fade up to 0. A missing source also throws in the first pass, before any source
// has been silenced.
void AudioManager::Awake() {
    constexpr AudioInfo::Source kSources[] = {AudioInfo::Source::BGM1, AudioInfo::Source::BGM2, AudioInfo::Source::SE1,
                                              AudioInfo::Source::SE2};
    // Appending in Source order is what makes a Source value a valid index into this list.
    for (AudioInfo::Source source : kSources) _defValumeList.push_back(SourceAt(source).volume());
    // Every source stays silent until something is played on it.
    for (AudioInfo::Source source : kSources) SourceAt(source).SetVolume(0.0f);
}

void AudioManager::Start() {
    // A failed start-up has no settings to take the levels from; its one logged failure is enough,
    // and the scene stays silent.
    if (ApplicationEntryPoint::StartupFailure()) return;
    // The levels go to the mixer before the music starts, so its first moment is already at the
    // user's volume.
    SetVolToAudioMixer();
    AudioManager* manager = Instance();
    if (manager == nullptr) throw std::logic_error("AudioManager: no audio manager in the scene");
    // Played on the manager Instance() gives, which need not be this one when the scene holds two.
    manager->PlayBGM(AudioInfo::BGMList::Main, 0.0f);
    // Set last, so the flag stays unset when the levels or the music failed with an exception.
    ApplicationEntryPoint::SetInitializedFlg(InitItem::AudioManager, true);
}

void AudioManager::SetVolToAudioMixer() {
    if (!_audioMixer) throw std::logic_error("AudioManager: no audio mixer is set");
    const ConfigUser& config = UserDataManager::configUser();
    const float music = VolumeStepToDecibel(config.BGMVolume);
    const float effects = VolumeStepToDecibel(config.SeVolume);
    _audioMixer->SetFloat("BGM1Vol", music);
    _audioMixer->SetFloat("BGM2Vol", music);
    _audioMixer->SetFloat("SE1Vol", effects);
    _audioMixer->SetFloat("SE2Vol", effects);
}

// Callers stop a playing source first. The fade starts from the source's present volume, and a
// fade time of 0 puts it at the designer level at once. The at() lookup throws if Awake has not
// filled the list.
void AudioManager::PlayOn(AudioInfo::Source source, const std::shared_ptr<engine::AudioClip>& clip, float fadeInTime) {
    engine::AudioSource& s = SourceAt(source);
    s.clip = clip;
    FadeSource(source, _defValumeList.at(static_cast<size_t>(source)), fadeInTime);
    s.Play();
}

// Compares clip objects, not names, and true says nothing about loudness: a track faded to 0 still
// counts as playing.
bool AudioManager::PlayBGMWhatChk(AudioInfo::BGMList bgm) {
    const engine::AudioSource& s = SourceAt(SourceOf(bgm));
    return s.isPlaying() && s.clip == ClipAt(Info(_AISO).bgmClips, static_cast<int32_t>(bgm), "bgmClips");
}

bool AudioManager::PlaySEWhatChk(AudioInfo::SEList se) {
    const engine::AudioSource& s = SourceAt(SourceOf(se));
    return s.isPlaying() && s.clip == ClipAt(Info(_AISO).seClips, static_cast<int32_t>(se), "seClips");
}

void AudioManager::PlayBGM(AudioInfo::BGMList bgm, float fadeInTime) {
    const AudioInfo::Source source = SourceOf(bgm);
    // This also returns for a track that BGM1FadeOut has silenced; BGM1FadeIn is the call that
    // brings it back.
    if (PlayBGMWhatChk(bgm)) return;
    engine::AudioSource& s = SourceAt(source);
    if (s.isPlaying()) s.Stop();
    PlayOn(source, ClipAt(Info(_AISO).bgmClips, static_cast<int32_t>(bgm), "bgmClips"), fadeInTime);
}

// An idle source just starts the effect. The same effect still playing is left alone or, with
// immediateFlg, restarted. A different one is cut off: Warp ends Heal, as both use SE1, while
// MouseHover on SE2 leaves Heal playing.
void AudioManager::PlaySE(AudioInfo::SEList se, float fadeInTime, bool immediateFlg) {
    const AudioInfo::Source source = SourceOf(se);
    // Looked up before anything is stopped, so a missing clip throws with the current sound still
    // playing.
    const auto& clip = ClipAt(Info(_AISO).seClips, static_cast<int32_t>(se), "seClips");
    engine::AudioSource& s = SourceAt(source);
    if (PlaySEWhatChk(se)) {
        if (!immediateFlg) return;
        s.Stop();
    } else if (s.isPlaying()) {
        // The clip named here is the one being cut off, not the new one.
        engine::Debug::Log("違う音" + (s.clip ? s.clip->ToString() : std::string("null")));
        s.Stop();
    }
    PlayOn(source, clip, fadeInTime);
}

void AudioManager::StopBGM(AudioInfo::Source bgmType) {
    engine::AudioSource& s = SourceAt(bgmType);
    if (!s.isPlaying()) return;
    // Back to the level Awake gave the source.
    s.SetVolume(0.0f);
    s.Stop();
}

void AudioManager::StopSE(AudioInfo::Source seType) {
    engine::AudioSource& s = SourceAt(seType);
    if (s.isPlaying()) s.Stop();
}

void AudioManager::AllAudioStop() {
    StopBGM(AudioInfo::Source::BGM1);
    StopBGM(AudioInfo::Source::BGM2);
    StopSE(AudioInfo::Source::SE1);
    StopSE(AudioInfo::Source::SE2);
}

// The clip plays on unheard at 0, so the source still counts as playing afterwards.
void AudioManager::BGM1FadeOut(float duration) { FadeSource(AudioInfo::Source::BGM1, 0.0f, duration); }

void AudioManager::BGM2FadeOut(float duration) { FadeSource(AudioInfo::Source::BGM2, 0.0f, duration); }

void AudioManager::BGM1FadeIn(float duration) {
    FadeSource(AudioInfo::Source::BGM1, _defValumeList.at(static_cast<size_t>(AudioInfo::Source::BGM1)), duration);
}

// Takes the effect's SEList number, so 2 plays Heal. The source still comes from the table: 3 is
// MouseHover and plays on SE2 despite this method's name.
void AudioManager::SE1PlayImmidiate(int32_t seno) { PlaySE(static_cast<AudioInfo::SEList>(seno), 0.0f, true); }

void AudioManager::FadeSource(AudioInfo::Source source, float to, float duration) {
    engine::AudioSource& s = SourceAt(source);
    // A new fade replaces the one running on this source, so two fades never pull against each other.
    engine::Tween& fade = fades_.at(static_cast<size_t>(source));
    // On a source's first fade this is still the default-made Tween of the array.
    fade.Kill();
    // Keeping the handle is what lets the next call find this fade and end it.
    fade = FadeVolume(s, to, duration);
}

}  // namespace Quenhollow
