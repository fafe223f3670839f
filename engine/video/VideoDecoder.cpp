#include "engine/video/VideoDecoder.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/gfx/Texture.h"

namespace engine {

namespace {
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}
}  // namespace

struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    // The scaler's vector code writes past the end of a row's pixels, so it fills a padded
    // frame of FFmpeg's own and the rows are copied into the texture from there.
    AVFrame* rgba = nullptr;
    int stream = -1;
    int width = 0;
    int height = 0;
    double frameDuration = 1.0 / 25;
    bool draining = false;
    int framesSinceRewind = 0;

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&rgba);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, int width, int height,
                                                 std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<VideoDecoder> {
        if (error) *error = file.string() + ": " + std::move(why);
        return nullptr;
    };
    if (width <= 0 || height <= 0 || width > Texture::MAX_DIMENSION || height > Texture::MAX_DIMENSION)
        return fail("bad output size");
    // Our own warning says what went wrong; FFmpeg's lines would only repeat it.
    static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    auto s = std::make_unique<State>();
    s->width = width;
    s->height = height;
    if (int rc = avformat_open_input(&s->format, file.c_str(), nullptr, nullptr); rc < 0) return fail(AvError(rc));
    if (int rc = avformat_find_stream_info(s->format, nullptr); rc < 0) return fail(AvError(rc));
    // A still picture is not a clip: the image readers are refused.
    const std::string_view reader = s->format->iformat->name;
    if (reader == "image2" || (reader.size() > 5 && reader.substr(reader.size() - 5) == "_pipe"))
        return fail("a still picture, not a video");
    const AVCodec* decoder = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s->stream < 0 || !decoder) return fail("no picture track");
    AVStream* stream = s->format->streams[s->stream];
    s->codec = avcodec_alloc_context3(decoder);
    if (!s->codec) return fail("out of memory");
    if (int rc = avcodec_parameters_to_context(s->codec, stream->codecpar); rc < 0) return fail(AvError(rc));
    s->codec->thread_count = 1;
    if (int rc = avcodec_open2(s->codec, decoder, nullptr); rc < 0) return fail(AvError(rc));
    if (s->codec->width <= 0 || s->codec->height <= 0) return fail("the picture track has no size");
    AVRational rate = av_guess_frame_rate(s->format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) s->frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 240, 1.0);
    s->packet = av_packet_alloc();
    s->frame = av_frame_alloc();
    s->rgba = av_frame_alloc();
    if (!s->packet || !s->frame || !s->rgba) return fail("out of memory");
    s->rgba->format = AV_PIX_FMT_RGBA;
    s->rgba->width = width;
    s->rgba->height = height;
    if (int rc = av_frame_get_buffer(s->rgba, 0); rc < 0) return fail(AvError(rc));
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(s)));
}

double VideoDecoder::frameDuration() const { return state_->frameDuration; }
int VideoDecoder::width() const { return state_->width; }
int VideoDecoder::height() const { return state_->height; }

bool VideoDecoder::Receive(Texture& target) {
    State& s = *state_;
    AVFrame* f = s.frame;
    s.scaler = sws_getCachedContext(s.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), s.width,
                                    s.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) return false;
    if (target.width() != s.width || target.height() != s.height) return false;
    sws_scale(s.scaler, f->data, f->linesize, 0, f->height, s.rgba->data, s.rgba->linesize);
    const size_t row = static_cast<size_t>(s.width) * 4;
    uint8_t* out = target.pixels().data();
    for (int y = 0; y < s.height; ++y)
        std::memcpy(out + row * static_cast<size_t>(y),
                    s.rgba->data[0] + static_cast<ptrdiff_t>(s.rgba->linesize[0]) * y, row);
    target.MarkDirty();
    av_frame_unref(f);
    ++s.framesSinceRewind;
    return true;
}

bool VideoDecoder::Rewind() {
    State& s = *state_;
    // A track that gave no frame since the last rewind would loop for ever.
    if (s.framesSinceRewind == 0) return false;
    if (av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(s.codec);
    s.draining = false;
    s.framesSinceRewind = 0;
    return true;
}

bool VideoDecoder::DecodeNextFrame(Texture& target, bool loop) {
    State& s = *state_;
    // Bounded so damaged data cannot keep one call busy for ever.
    for (int attempts = 0; attempts < 4096; ++attempts) {
        int rc = avcodec_receive_frame(s.codec, s.frame);
        if (rc == 0) return Receive(target);
        if (rc == AVERROR_EOF) {
            if (!loop || !Rewind()) return false;
            continue;
        }
        if (rc != AVERROR(EAGAIN)) return false;
        if (s.draining) return false;
        rc = av_read_frame(s.format, s.packet);
        if (rc < 0) {
            // End of the file (or a truncated one): let the decoder hand out what it holds.
            s.draining = true;
            avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        if (s.packet->stream_index == s.stream) {
            int sent = avcodec_send_packet(s.codec, s.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                av_packet_unref(s.packet);
                return false;
            }
        }
        av_packet_unref(s.packet);
    }
    return false;
}

}  // namespace engine
