#pragma once

namespace game {

// The sound and music switches that the pause and settings dialogs share: stored under
// "is_quiet_sound" and "is_quiet_music" (flushed at once) and passed to the sound manager.
class SoundSwitches {
public:
    enum class Music { Home, Level };

    static bool IsSoundOn();
    static bool IsMusicOn();
    // Applies the stored sound switch to the sound manager when a dialog opens; an on
    // switch is written back as false. Returns whether sound is on.
    static bool ApplyStoredSound();
    // Reads the music switch the same way; returns whether music is on.
    static bool ApplyStoredMusic();
    // Switches effects on or off; switching off plays the click before the mute.
    static void SetSound(bool on);
    // Switches music on (starting `music`) or off (stopping every track), with the click.
    static void SetMusic(bool on, Music music);
};

}  // namespace game
