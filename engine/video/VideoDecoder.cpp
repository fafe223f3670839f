/*
 * Decodes a video clip frame by frame into a texture through the function table of a video module.
 * Open checks the size, fetches the table and opens the clip; the resulting State keeps both for
 * later calls and closes the clip when the decoder goes away.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/gfx/Texture.h"
#include "engine/video/VideoModule.h"
#include "engine/video/module/VideoModuleApi.h"

namespace engine {

struct VideoDecoder::State {
    const CasebookVideoApi* api = nullptr;
    void* clip = nullptr;
    int width = 0;
    int height = 0;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Calls through `api` without a check, so both pointers must be set before a State is
    // destroyed. Open creates one only once the clip is open.
    ~State() { api->close(clip); }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State.
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, int width, int height,
                                                 std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<VideoDecoder> {
        if (error) *error = file.string() + ": " + why;
        return nullptr;
    };
    if (width <= 0 || height <= 0 || width > Texture::MAX_DIMENSION || height > Texture::MAX_DIMENSION)
        return fail("bad output size");
    std::string why;
    const CasebookVideoApi* api = VideoModule::Default(&why);
    if (!api) return fail("video is unavailable (" + why + ")");
    char text[256] = {};
    void* clip = api->open(file.c_str(), width, height, text, sizeof(text));
    if (!clip) return fail(text);
    auto s = std::make_unique<State>();
    s->api = api;
    s->clip = clip;
    s->width = width;
    s->height = height;
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(s)));
}

double VideoDecoder::frameDuration() const { return state_->api->frameDuration(state_->clip); }
int VideoDecoder::width() const { return state_->width; }
int VideoDecoder::height() const { return state_->height; }

bool VideoDecoder::DecodeNextFrame(Texture& target, bool loop) {
    State& s = *state_;
    // The module gets only a pixel pointer, no dimensions, so a texture of another size must be
    // turned away first.
    if (target.width() != s.width || target.height() != s.height) return false;
    if (!s.api->decodeNextFrame(s.clip, target.pixels().data(), loop ? 1 : 0)) return false;
    target.MarkDirty();
    return true;
}

}  // namespace engine
