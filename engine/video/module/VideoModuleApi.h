#pragma once

// The narrow interface between the engine and the video module (libcasebook_video), which
// holds everything that needs FFmpeg. The engine opens the module with dlopen at the first
// clip, so a start that plays no video neither loads nor links FFmpeg's libraries. Plain C
// types only: the two sides are built apart and share no C++ objects.

#include <cstddef>
#include <cstdint>

namespace engine {
// Raised whenever a member below changes meaning; the engine refuses a module of another version.
inline constexpr int VIDEO_API_VERSION = 1;
// The module's one exported symbol: a function returning the table below.
inline constexpr const char* VIDEO_API_ENTRY = "casebook_video_api";
}  // namespace engine

extern "C" {

struct CasebookVideoApi {
    int version;
    // Opens `path` and its first picture track, to be scaled to width × height RGBA. Null when
    // the file is missing, is not a video or its codec is unknown, with the reason written to
    // `error` (at most `errorSize` bytes with the terminating zero).
    void* (*open)(const char* path, int width, int height, char* error, size_t errorSize);
    // Frees what `open` gave; null is ignored.
    void (*close)(void* clip);
    // Seconds each frame is shown.
    double (*frameDuration)(const void* clip);
    // Decodes the next frame into `rgba` (width × height × 4 bytes, rows packed). At the end it
    // starts again from the first frame when `loop` is non-zero. 1 when a frame was written;
    // 0 at the end without `loop` or when the data is damaged beyond the frames read so far.
    int (*decodeNextFrame)(void* clip, uint8_t* rgba, int loop);
};

using CasebookVideoApiEntry = const CasebookVideoApi* (*)();
}
