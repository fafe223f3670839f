/*
 * Routes static sound calls to the one live instance through pointers to members. Each music call
 * names a track member and ends in StartOnly or Stop, which keep at most one of the listed tracks
 * playing; each effect call names a clip member and ends in Play, which sends it to the shared
 * effects source. Awake must run first, since it loads the mute flag and fills in clips that are
 * still empty. Without an instance, source or clip a call is silently dropped.
 */
#include "game/levelplay/SoundManager.h"

#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/res/Resources.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"

namespace game {

namespace {
using Track = engine::Ref<engine::AudioSource> SoundManager::*;
// StartOnly stops other tracks by walking this list, so a new track must be added here or it will
// keep playing under the next one.
const Track TRACKS[] = {&SoundManager::homeBGM, &SoundManager::levelBGM, &SoundManager::christmasBGM};

// Pairs a clip member with its resource path, so one loop can fill all the effects.
struct ClipPath {
    std::shared_ptr<engine::AudioClip> SoundManager::*clip;
    const char* path;
};
// Where the shipped sounds live; a clip the template leaves empty is taken from here.
const ClipPath EFFECTS[] = {
    {&SoundManager::clickClip, "Sounds/Effects/click"},
    {&SoundManager::hintClip, "Sounds/Effects/hint"},
    {&SoundManager::keyClip, "Sounds/Effects/key"},
    {&SoundManager::rightClip, "Sounds/Effects/right"},
    {&SoundManager::wrongClip, "Sounds/Effects/wrong"},
    {&SoundManager::failClip, "Sounds/Effects/fail"},
    {&SoundManager::winClip, "Sounds/Effects/win"},
    {&SoundManager::countDownClip, "Sounds/Effects/countdown"},
    {&SoundManager::spinClip, "Sounds/Effects/spin"},
    {&SoundManager::spinFinishClip, "Sounds/Effects/spin_finish"},
    {&SoundManager::clickNormal, "Sounds/Effects/click_normal"},
    {&SoundManager::clickTree, "Sounds/Effects/click_tree"},
    {&SoundManager::clickPerson, "Sounds/Effects/click_person"},
    {&SoundManager::clickWater, "Sounds/Effects/click_water"},
};
// Kept apart from EFFECTS because a music clip is stored on its AudioSource, not in a member of
// the manager.
const std::pair<Track, const char*> MUSIC[] = {{&SoundManager::homeBGM, "Sounds/Music/home"},
                                               {&SoundManager::levelBGM, "Sounds/Music/level"},
                                               {&SoundManager::christmasBGM, "Sounds/Music/christmas"}};
}  // namespace

void SoundManager::Awake() {
    SceneSingleton::Awake();
    // Cached so that Play need not read the preferences for each effect; SetQuiet has to keep the
    // copy current afterwards.
    isQuiet_ = CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_SOUND, false);
    FillFromConvention();
}

// Fills gaps only: a clip that is already set stays, and a path that does not exist leaves its
// clip empty, which Play later skips.
void SoundManager::FillFromConvention() {
    auto& resources = engine().Get<engine::Resources>();
    for (const ClipPath& e : EFFECTS)
        if (!(this->*e.clip) && resources.Exists(e.path)) this->*e.clip = resources.LoadAudioClip(e.path);
    for (const auto& [track, path] : MUSIC) {
        engine::AudioSource* source = (this->*track).Get();
        if (source && !source->clip && resources.Exists(path)) source->clip = resources.LoadAudioClip(path);
        // Outside the clip check, so that a track whose clip came with the template loops as well.
        if (source) source->loop = true;
    }
}

// The other tracks stop even when the wanted one has no source, which then leaves silence. The
// music switch is not consulted here.
void SoundManager::StartOnly(Track track) {
    SoundManager* self = Instance();
    if (!self) return;
    for (Track other : TRACKS)
        if (other != track) Stop(other);
    engine::AudioSource* source = (self->*track).Get();
    // Asking for the track that is already playing leaves it running instead of restarting it, so
    // screens may repeat the call.
    if (source && !source->isPlaying()) source->Play();
}

void SoundManager::Stop(Track track) {
    SoundManager* self = Instance();
    if (!self) return;
    engine::AudioSource* source = (self->*track).Get();
    if (source && source->isPlaying()) source->Stop();
}

void SoundManager::PlayHomeMusic() { StartOnly(&SoundManager::homeBGM); }
void SoundManager::PlayLevelMusic() { StartOnly(&SoundManager::levelBGM); }
void SoundManager::PlayChristmasMusic() { StartOnly(&SoundManager::christmasBGM); }
void SoundManager::StopHomeMusic() { Stop(&SoundManager::homeBGM); }
void SoundManager::StopLevelMusic() { Stop(&SoundManager::levelBGM); }
void SoundManager::StopChristmasMusic() { Stop(&SoundManager::christmasBGM); }

// The mute flag is checked only when an effect starts; muting does not cut off one that is already
// sounding.
void SoundManager::Play(std::shared_ptr<engine::AudioClip> SoundManager::*clip) {
    SoundManager* self = Instance();
    if (!self || self->isQuiet_) return;
    engine::AudioSource* effects = self->soundEffect.Get();
    if (effects && self->*clip) effects->PlayOneShot(self->*clip);
}

void SoundManager::ClickSound() { Play(&SoundManager::clickClip); }
void SoundManager::HintSound() { Play(&SoundManager::hintClip); }
void SoundManager::KeySound() { Play(&SoundManager::keyClip); }
void SoundManager::RightSound() { Play(&SoundManager::rightClip); }
void SoundManager::WrongSound() { Play(&SoundManager::wrongClip); }
void SoundManager::FailSound() { Play(&SoundManager::failClip); }
void SoundManager::WinSound() { Play(&SoundManager::winClip); }
void SoundManager::CountDownSound() { Play(&SoundManager::countDownClip); }
void SoundManager::SpinSound() { Play(&SoundManager::spinClip); }
void SoundManager::SpinFinishSound() { Play(&SoundManager::spinFinishClip); }
void SoundManager::ClickNormal() { Play(&SoundManager::clickNormal); }
void SoundManager::ClickTree() { Play(&SoundManager::clickTree); }
void SoundManager::ClickPerson() { Play(&SoundManager::clickPerson); }
void SoundManager::ClickWater() { Play(&SoundManager::clickWater); }

bool SoundManager::IsQuiet() {
    SoundManager* self = Instance();
    return self && self->isQuiet_;
}

// Changes only the cached flag. With no instance the call has no effect, and the next Awake takes
// the stored value.
void SoundManager::SetQuiet(bool quiet) {
    if (SoundManager* self = Instance()) self->isQuiet_ = quiet;
}

// Read from the preferences at each call, so unlike the effects flag it needs no instance and no
// update when the setting changes.
bool SoundManager::IsMusicQuiet() { return CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC, false); }

}  // namespace game
