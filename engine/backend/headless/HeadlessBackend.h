#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"

namespace engine {

// Audio that records what played instead of sounding, so tests can assert on it.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Event {
        enum class Kind { MusicStart, MusicStop, Effect };
        Kind kind;
        int channel;
        std::string clip;  // the clip's resource name
        bool loop;
    };

    void PlayMusic(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void StopMusic(int channel) override;
    bool IsMusicPlaying(int channel) const override;
    void SetMusicVolume(int channel, float volume) override {}
    void PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;

    const std::vector<Event>& events() const { return events_; }
    void Clear() { events_.clear(); }
    // How often an effect with this clip name played since the last Clear.
    int EffectCount(const std::string& clip) const;

private:
    std::vector<Event> events_;
    std::vector<int> playingChannels_;
};

// No window and no renderer: a fixed screen size, input only from the injector,
// recorded audio, vibrations and opened links. Used by tests and the driver.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(Vec2i screenSize = {1080, 1920}) : screen_(screenSize) {}

    const char* name() const override { return "headless"; }
    Vec2i ScreenSize() const override { return screen_; }
    void SetScreenSize(Vec2i size) { screen_ = size; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void Render(const DrawList& list) override { ++renderedFrames_; }
    bool CaptureScreen(Texture& out) override { return false; }
    AudioDevice& audio() override { return audio_; }
    RecordingAudioDevice& recordingAudio() { return audio_; }
    void Vibrate(int milliseconds) override { ++vibrations_; }
    bool OpenURL(std::string_view url) override;

    // Raw events delivered with the next poll (for backend-level tests).
    void Push(const InputEvent& e) { queued_.push_back(e); }
    int vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }
    int renderedFrames() const { return renderedFrames_; }

private:
    Vec2i screen_;
    RecordingAudioDevice audio_;
    std::vector<InputEvent> queued_;
    std::vector<std::string> urls_;
    int vibrations_ = 0;
    int renderedFrames_ = 0;
};

}  // namespace engine
