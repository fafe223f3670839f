/*
 * Keeps the sound and music switches in the player preferences and carries changes over to
 * SoundManager. The stored flags mean "quiet", the reverse of the on and off used by callers, so
 * each read and write negates them.
 */
#include "game/ui/screens/SoundSwitches.h"

#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/dialogs/ClickSound.h"

namespace game {

namespace {
void Store(const char* key, bool quiet) {
    CPlayerPrefs::SetBool(key, quiet);
    CPlayerPrefs::Save();
}
}  // namespace

// Relies on GetBool's result for a key that was not stored yet.
bool SoundSwitches::IsSoundOn() { return !CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_SOUND); }

bool SoundSwitches::IsMusicOn() { return !CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC); }

bool SoundSwitches::ApplyStoredSound() {
    const bool on = IsSoundOn();
    SoundManager::SetQuiet(!on);
    if (on) Store(PrefKeys::IS_QUIET_SOUND, false);
    return on;
}

// Unlike the sound version, this leaves SoundManager alone: no track is started or stopped.
bool SoundSwitches::ApplyStoredMusic() {
    const bool on = IsMusicOn();
    if (on) Store(PrefKeys::IS_QUIET_MUSIC, false);
    return on;
}

void SoundSwitches::SetSound(bool on) {
    if (on) {
        SoundManager::SetQuiet(false);
    } else {
        // The click is the last sound the player hears before the mute.
        ClickSound::Play();
        SoundManager::SetQuiet(true);
    }
    Store(PrefKeys::IS_QUIET_SOUND, !on);
}

void SoundSwitches::SetMusic(bool on, Music music) {
    // Plays for both directions, before any track changes.
    ClickSound::Play();
    if (on) {
        music == Music::Home ? SoundManager::PlayHomeMusic() : SoundManager::PlayLevelMusic();
    } else {
        // `music` is ignored when switching off; all three tracks are stopped whichever one is
        // playing.
        SoundManager::StopHomeMusic();
        SoundManager::StopLevelMusic();
        SoundManager::StopChristmasMusic();
    }
    Store(PrefKeys::IS_QUIET_MUSIC, !on);
}

}  // namespace game
