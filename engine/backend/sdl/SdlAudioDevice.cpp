/*
 * Plays sound through SDL_mixer, with music and effects kept apart. PlayMusic and StopMusic edit
 * the ordered tracks_ list, then SoundTop makes the single stream_ match its last entry.
 * PlayEffect decodes a clip on first use, stores the result in the clip's backendData and keeps a
 * weak reference in decoded_, so the destructor can free the chunks before the mixer closes. Mixer
 * calls depend on open_; the track list and effect count are kept without it.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Rounds to the mixer's scale, whose maximum is 128: 0.5 becomes 64 and 0.3 becomes 38.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

// An effect decoded by this device; `chunk` is null when the clip could not be decoded.
struct SdlAudioDevice::Decoded {
    std::weak_ptr<const int> owner;
    Mix_Chunk* chunk = nullptr;
    ~Decoded() { Release(); }
    void Release() {
        if (chunk) Mix_FreeChunk(chunk);
        // Nulled so that a clip destroyed after the device does not free the chunk a second time.
        chunk = nullptr;
    }
};

// The music that sounds now, streamed from its clip's bytes.
struct SdlAudioDevice::Stream {
    SDL_RWops* source = nullptr;
    Mix_Music* music = nullptr;
    int channel = 0;
    // The music is freed before its source because it reads from it while it exists.
    ~Stream() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        if (source) SDL_RWclose(source);
    }
};

SdlAudioDevice::SdlAudioDevice(bool open) {
    if (!open) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning("audio: no sound ({})", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // A failure here undoes the subsystem start and leaves open_ false, so the destructor skips
    // its shutdown part.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warning("audio: no sound ({})", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channels_ = Mix_AllocateChannels(FIRST_CHANNELS);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    // The stream goes first, as it reads bytes that the tracks keep alive.
    stream_.reset();
    tracks_.clear();
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Clips outlive the device in caches; their decoded data must go while the mixer is open.
    for (auto& weak : decoded_)
        if (auto d = weak.lock()) d->Release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::PlayMusic(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    // A channel has one entry, and starting it again moves it to the end: 1, 2 becomes 2, 1.
    std::erase_if(tracks_, [channel](const Track& t) { return t.channel == channel; });
    if (!clip) {
        if (stream_ && stream_->channel == channel) StopStream();
        SoundTop();
        return;
    }
    tracks_.push_back({channel, clip, loop, volume});
    SoundTop();
}

void SdlAudioDevice::StopMusic(int channel) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [channel](const Track& t) { return t.channel == channel; });
    if (it == tracks_.end()) return;
    tracks_.erase(it);
    if (stream_ && stream_->channel == channel) StopStream();
    SoundTop();
}

bool SdlAudioDevice::IsMusicPlaying(int channel) const {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [channel](const Track& t) { return t.channel == channel; });
    if (it == tracks_.end()) return false;
    // A track that played once to its end is no longer playing.
    if (open_ && stream_ && stream_->channel == channel && !it->loop) return Mix_PlayingMusic() != 0;
    // Looping tracks, tracks waiting behind another and those of a silent device count as playing
    // until they are stopped.
    return true;
}

void SdlAudioDevice::SetMusicVolume(int channel, float volume) {
    // Stored as well, so a waiting track has the right volume when its turn comes.
    for (Track& t : tracks_)
        if (t.channel == channel) t.volume = volume;
    if (open_ && stream_ && stream_->channel == channel) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioDevice::StopStream() { stream_.reset(); }

void SdlAudioDevice::SoundTop() {
    if (!open_ || tracks_.empty()) return;
    const Track& top = tracks_.back();
    if (stream_ && stream_->channel == top.channel) return;
    // Waiting tracks keep no position: when channel 2 covered channel 1 and is stopped, channel 1
    // starts from its beginning.
    StopStream();
    // The stream reads the clip's bytes while it plays; the track holds the clip.
    auto stream = std::make_unique<Stream>();
    stream->channel = top.channel;
    stream->source = SDL_RWFromConstMem(top.clip->bytes().data(), static_cast<int>(top.clip->bytes().size()));
    if (stream->source) stream->music = Mix_LoadMUS_RW(stream->source, 0);
    if (!stream->music) {
        log::Warning("audio: music '{}' cannot be played ({})", top.clip->name(), Mix_GetError());
        return;
    }
    stream_ = std::move(stream);
    Mix_VolumeMusic(MixVolume(top.volume));
    if (Mix_PlayMusic(stream_->music, top.loop ? -1 : 0) != 0)
        log::Warning("audio: music '{}' cannot be played ({})", top.clip->name(), Mix_GetError());
}

std::shared_ptr<SdlAudioDevice::Decoded> SdlAudioDevice::DecodedEffect(AudioClip& clip) {
    auto existing = std::static_pointer_cast<Decoded>(clip.backendData);
    // Compares ownership, not addresses. The weak owner keeps the control block from being reused,
    // so data of a destroyed device cannot match this token.
    if (existing && !existing->owner.owner_before(token_) && !token_.owner_before(existing->owner)) return existing;
    auto decoded = std::make_shared<Decoded>();
    decoded->owner = token_;
    // Closed here rather than by the mixer, which forgets to on some failures.
    if (SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()))) {
        decoded->chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!decoded->chunk) log::Warning("audio: effect '{}' cannot be decoded ({})", clip.name(), Mix_GetError());
    clip.backendData = decoded;  // a failure is remembered too, so it is reported once
    std::erase_if(decoded_, [](const std::weak_ptr<Decoded>& w) { return w.expired(); });
    decoded_.push_back(decoded);
    return decoded;
}

void SdlAudioDevice::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return;
    ++effectsStarted_;
    if (!open_) return;
    auto decoded = DecodedEffect(*clip);
    if (!decoded->chunk) return;
    int channel = Mix_PlayChannel(-1, decoded->chunk, 0);
    // With no free channel the pool doubles, from 32 to 64 and on up to 256, and the effect is
    // tried again. At the limit it is dropped.
    if (channel < 0 && channels_ < MAX_CHANNELS) {
        channels_ = Mix_AllocateChannels(std::min(MAX_CHANNELS, channels_ * 2));
        channel = Mix_PlayChannel(-1, decoded->chunk, 0);
    }
    // Volume belongs to the channel and would otherwise carry over from the effect that used it
    // before.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
