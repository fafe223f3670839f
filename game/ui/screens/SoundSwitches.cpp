#include "game/ui/screens/SoundSwitches.h"

#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"
#include "game/ui/dialogs/ClickSound.h"

namespace game {

namespace {
void Store(const char* key, bool quiet) {
    CPlayerPrefs::SetBool(key, quiet);
    CPlayerPrefs::Save();
}
}  // namespace

bool SoundSwitches::IsSoundOn() { return !CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_SOUND); }

bool SoundSwitches::IsMusicOn() { return !CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC); }

bool SoundSwitches::ApplyStoredSound() {
    const bool on = IsSoundOn();
    FrontEndLinks::Call(&FrontEndLinks::setSoundQuiet, !on);
    if (on) Store(PrefKeys::IS_QUIET_SOUND, false);
    return on;
}

bool SoundSwitches::ApplyStoredMusic() {
    const bool on = IsMusicOn();
    if (on) Store(PrefKeys::IS_QUIET_MUSIC, false);
    return on;
}

void SoundSwitches::SetSound(bool on) {
    if (on) {
        FrontEndLinks::Call(&FrontEndLinks::setSoundQuiet, false);
    } else {
        // The click is the last sound the player hears before the mute.
        ClickSound::Play();
        FrontEndLinks::Call(&FrontEndLinks::setSoundQuiet, true);
    }
    Store(PrefKeys::IS_QUIET_SOUND, !on);
}

void SoundSwitches::SetMusic(bool on, Music music) {
    ClickSound::Play();
    if (on) {
        FrontEndLinks::Call(&FrontEndLinks::playMusic, music);
    } else {
        FrontEndLinks::Call(&FrontEndLinks::stopAllMusic);
    }
    Store(PrefKeys::IS_QUIET_MUSIC, !on);
}

}  // namespace game
