#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture;

// Reads the picture track of a video file frame by frame, scaled to a fixed RGBA size, through
// the video module (VideoModule). Audio and other tracks are ignored. Not thread-safe: one
// owner at a time.
class VideoDecoder {
public:
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file and its first picture track; null (with the reason in `error`) when the
    // file is missing, is not a video or its codec is unknown, or the video module is missing.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, int width, int height,
                                              std::string* error = nullptr);

    // Seconds each frame is shown (from the track's frame rate; 1/25 when it gives none).
    double frameDuration() const;
    int width() const;
    int height() const;

    // Decodes the next frame into `target`, which must be width × height. At
    // the end of the track it starts again from the first frame when `loop` is set. False
    // at the end without `loop`, or when the data is damaged beyond the frames read so far.
    bool DecodeNextFrame(Texture& target, bool loop);

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
