#include "engine/video/VideoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {
// At most this many frames are caught up in one engine frame after a stall.
constexpr int MAX_CATCH_UP = 2;
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    if (RawImage* image = target.Get()) image->SetEnabled(false);
}

void VideoPlayer::OnDestroy() { decoder_.reset(); }

bool VideoPlayer::Prepare(const std::filesystem::path& file) {
    if (RawImage* image = target.Get()) image->SetEnabled(false);
    playing_ = false;
    framesShown_ = 0;
    elapsed_ = 0;
    std::string error;
    decoder_ = VideoDecoder::Open(file, width, height, &error);
    if (!decoder_) {
        log::Warning("VideoPlayer: cannot play {}", error);
        return false;
    }
    texture_ = std::make_shared<Texture>(width, height);
    texture_->name = file.filename().string();
    return true;
}

void VideoPlayer::Play() {
    if (!decoder_ || playing_) return;
    playing_ = true;
    if (framesShown_ == 0) StepFrame();
}

void VideoPlayer::Pause() { playing_ = false; }

bool VideoPlayer::StepFrame() {
    if (!decoder_ || !texture_) return false;
    if (!decoder_->DecodeNextFrame(*texture_, isLooping)) {
        if (framesShown_ == 0) log::Warning("VideoPlayer: {} has no frame that can be shown", texture_->name);
        playing_ = false;
        return false;
    }
    ++framesShown_;
    if (RawImage* image = target.Get()) {
        image->texture = texture_;
        image->SetEnabled(true);
    }
    return true;
}

void VideoPlayer::Update() {
    if (!playing_ || !decoder_) return;
    elapsed_ += engine().time().unscaledDeltaTime();
    const double step = decoder_->frameDuration();
    for (int i = 0; i < MAX_CATCH_UP && elapsed_ >= step && playing_; ++i) {
        elapsed_ -= step;
        StepFrame();
    }
    if (elapsed_ > step) elapsed_ = 0;  // too far behind: drop the backlog rather than race
}

}  // namespace engine
