// The video module: reads a clip's picture track with FFmpeg. Built as its own shared library
// and opened by the engine when the first clip plays (engine/video/VideoDecoder.cpp).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/video/module/VideoModuleApi.h"

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

struct Clip {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    // The scaler's vector code writes past the end of a row's pixels, so it fills a padded
    // frame of FFmpeg's own and the rows are copied out from there.
    AVFrame* rgba = nullptr;
    int stream = -1;
    int width = 0;
    int height = 0;
    double frameDuration = 1.0 / 25;
    bool draining = false;
    int framesSinceRewind = 0;

    Clip() = default;
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip() {
        sws_freeContext(scaler);
        av_frame_free(&rgba);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Empty when the clip is open, else why it cannot be played.
    std::string Open(const char* path) {
        if (int rc = avformat_open_input(&format, path, nullptr, nullptr); rc < 0) return AvError(rc);
        if (int rc = avformat_find_stream_info(format, nullptr); rc < 0) return AvError(rc);
        // A still picture is not a clip: the image readers are refused.
        const std::string_view reader = format->iformat->name;
        if (reader == "image2" || (reader.size() > 5 && reader.substr(reader.size() - 5) == "_pipe"))
            return "a still picture, not a video";
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return "no picture track";
        AVStream* track = format->streams[stream];
        codec = avcodec_alloc_context3(decoder);
        if (!codec) return "out of memory";
        if (int rc = avcodec_parameters_to_context(codec, track->codecpar); rc < 0) return AvError(rc);
        codec->thread_count = 1;
        if (int rc = avcodec_open2(codec, decoder, nullptr); rc < 0) return AvError(rc);
        if (codec->width <= 0 || codec->height <= 0) return "the picture track has no size";
        AVRational rate = av_guess_frame_rate(format, track, nullptr);
        if (rate.num > 0 && rate.den > 0) frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 240, 1.0);
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        rgba = av_frame_alloc();
        if (!packet || !frame || !rgba) return "out of memory";
        rgba->format = AV_PIX_FMT_RGBA;
        rgba->width = width;
        rgba->height = height;
        if (int rc = av_frame_get_buffer(rgba, 0); rc < 0) return AvError(rc);
        return {};
    }

    bool Receive(uint8_t* out) {
        AVFrame* f = frame;
        scaler = sws_getCachedContext(scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        sws_scale(scaler, f->data, f->linesize, 0, f->height, rgba->data, rgba->linesize);
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y)
            std::memcpy(out + row * static_cast<size_t>(y),
                        rgba->data[0] + static_cast<ptrdiff_t>(rgba->linesize[0]) * y, row);
        av_frame_unref(f);
        ++framesSinceRewind;
        return true;
    }

    bool Rewind() {
        // A track that gave no frame since the last rewind would loop for ever.
        if (framesSinceRewind == 0) return false;
        if (av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        avcodec_flush_buffers(codec);
        draining = false;
        framesSinceRewind = 0;
        return true;
    }

    bool DecodeNextFrame(uint8_t* out, bool loop) {
        // Bounded so damaged data cannot keep one call busy for ever.
        for (int attempts = 0; attempts < 4096; ++attempts) {
            int rc = avcodec_receive_frame(codec, frame);
            if (rc == 0) return Receive(out);
            if (rc == AVERROR_EOF) {
                if (!loop || !Rewind()) return false;
                continue;
            }
            if (rc != AVERROR(EAGAIN)) return false;
            if (draining) return false;
            rc = av_read_frame(format, packet);
            if (rc < 0) {
                // End of the file (or a truncated one): let the decoder hand out what it holds.
                draining = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                int sent = avcodec_send_packet(codec, packet);
                if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                    av_packet_unref(packet);
                    return false;
                }
            }
            av_packet_unref(packet);
        }
        return false;
    }
};

void* OpenClip(const char* path, int width, int height, char* error, size_t errorSize) {
    auto fail = [&](const std::string& why) -> void* {
        if (error && errorSize > 0) std::snprintf(error, errorSize, "%s", why.c_str());
        return nullptr;
    };
    if (!path || width <= 0 || height <= 0) return fail("bad output size");
    // The engine's warning says what went wrong; FFmpeg's lines would only repeat it.
    static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    auto clip = std::make_unique<Clip>();
    clip->width = width;
    clip->height = height;
    if (std::string why = clip->Open(path); !why.empty()) return fail(why);
    return clip.release();
}

void CloseClip(void* clip) { delete static_cast<Clip*>(clip); }

double FrameDuration(const void* clip) { return static_cast<const Clip*>(clip)->frameDuration; }

int DecodeNextFrame(void* clip, uint8_t* rgba, int loop) {
    return static_cast<Clip*>(clip)->DecodeNextFrame(rgba, loop != 0) ? 1 : 0;
}

constexpr CasebookVideoApi API = {engine::VIDEO_API_VERSION, OpenClip, CloseClip, FrameDuration, DecodeNextFrame};

}  // namespace

extern "C" __attribute__((visibility("default"))) const CasebookVideoApi* casebook_video_api() { return &API; }
