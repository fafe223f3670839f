#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "game/foundation/SceneInstances.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The game's three background tracks and its short effects. One long-lived instance is set
// up with the first scene; every operation is static and does nothing without it. Effects
// follow the "is_quiet_sound" switch; music callers check "is_quiet_music" themselves.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    engine::Ref<engine::AudioSource> homeBGM;
    engine::Ref<engine::AudioSource> levelBGM;
    engine::Ref<engine::AudioSource> christmasBGM;
    engine::Ref<engine::AudioSource> soundEffect;

    std::shared_ptr<engine::AudioClip> clickClip, hintClip, keyClip, rightClip, wrongClip, failClip, winClip,
        countDownClip, spinClip, spinFinishClip, clickNormal, clickTree, clickPerson, clickWater;

    static void PlayHomeMusic();
    static void PlayLevelMusic();
    static void PlayChristmasMusic();
    static void StopHomeMusic();
    static void StopLevelMusic();
    static void StopChristmasMusic();

    static void ClickSound();
    static void HintSound();
    static void KeySound();
    static void RightSound();
    static void WrongSound();
    static void FailSound();
    static void WinSound();
    static void CountDownSound();
    static void SpinSound();
    static void SpinFinishSound();
    static void ClickNormal();
    static void ClickTree();
    static void ClickPerson();
    static void ClickWater();

    // Effects muted (mirrors the stored "is_quiet_sound").
    static bool IsQuiet();
    // The pause and settings dialogs switch effects with this (they store the flag themselves).
    static void SetQuiet(bool quiet);
    // Whether the music switch is off ("is_quiet_music" stored as 1).
    static bool IsMusicQuiet();

protected:
    void Awake() override;

private:
    static void Play(std::shared_ptr<engine::AudioClip> SoundManager::*clip);
    static void StartOnly(engine::Ref<engine::AudioSource> SoundManager::*track);
    static void Stop(engine::Ref<engine::AudioSource> SoundManager::*track);
    void FillFromConvention();

    bool isQuiet_ = false;
};

}  // namespace game
