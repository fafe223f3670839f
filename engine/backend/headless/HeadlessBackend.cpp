/*
 * Stands in for a real platform by writing down what the engine asks of it. Music and effect calls
 * append to one event list in call order, playingChannels_ answers IsMusicPlaying, and input
 * pushed beforehand is handed out by the next poll.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
std::string ClipName(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->name() : std::string(); }
}  // namespace

void RecordingAudioDevice::PlayMusic(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float) {
    events_.push_back({Event::Kind::MusicStart, channel, ClipName(clip), loop});
    // A restart records a second MusicStart but lists the channel once, so one StopMusic clears
    // it. Nothing ends by itself, looping or not.
    if (!IsMusicPlaying(channel)) playingChannels_.push_back(channel);
}

void RecordingAudioDevice::StopMusic(int channel) {
    // Stopping an idle channel records nothing.
    if (!IsMusicPlaying(channel)) return;
    events_.push_back({Event::Kind::MusicStop, channel, {}, false});
    std::erase(playingChannels_, channel);
}

bool RecordingAudioDevice::IsMusicPlaying(int channel) const {
    return std::find(playingChannels_.begin(), playingChannels_.end(), channel) != playingChannels_.end();
}

void RecordingAudioDevice::PlayEffect(const std::shared_ptr<AudioClip>& clip, float) {
    // Effects have no channel, hence -1.
    events_.push_back({Event::Kind::Effect, -1, ClipName(clip), false});
}

int RecordingAudioDevice::EffectCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.kind == Event::Kind::Effect && e.clip == clip;
    }));
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

bool HeadlessBackend::OpenURL(std::string_view url) {
    urls_.emplace_back(url);
    return true;
}

}  // namespace engine
