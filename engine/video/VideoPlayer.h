#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class RawImage;
class Texture;
class VideoDecoder;

// Plays the picture track of a video file into a texture shown by a RawImage, on real
// time, optionally looping. The target shows nothing (stays disabled) until the first
// frame is decoded, so a file that is missing, not a video or damaged leaves it empty.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    Ref<RawImage> target;
    int width = 360;
    int height = 360;
    bool isLooping = true;

    // Opens `file`; true when it holds a picture track (the reason is logged otherwise).
    bool Prepare(const std::filesystem::path& file);
    void Play();
    void Pause();
    bool isPrepared() const { return decoder_ != nullptr; }
    bool isPlaying() const { return playing_; }
    // Frames shown since Prepare.
    int framesShown() const { return framesShown_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Shows the next frame now; false at the end (not looping) or on damaged data, which stops
    // playback. Update calls it as real time passes.
    bool StepFrame();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    double elapsed_ = 0;
    bool playing_ = false;
    int framesShown_ = 0;
};

}  // namespace engine
