#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CasebookVideoApi;

namespace engine {

// Finds and opens the video module (the shared library that holds FFmpeg), so that the
// program links none of FFmpeg's libraries and loads them only when a clip first plays.
class VideoModule {
public:
    // The module's file name, as the build writes it beside the program.
    static constexpr const char* FILE_NAME = "libcasebook_video.so";

    // Where the module is looked for, in order: the file named by CASEBOOK_VIDEO_MODULE when
    // that is set (alone: a tester can point it at nothing to play without video), else the
    // program's own folder, else the build tree it was built in.
    static std::vector<std::filesystem::path> SearchPaths();

    // The module of the first search path that opens, loaded once per process; null (with the
    // reason in `error`) when none does, and video is then unavailable.
    static const CasebookVideoApi* Default(std::string* error = nullptr);

    // Opens the module at `file`: null (with the reason in `error`) when the file is missing,
    // is not a shared library, lacks the entry point or speaks another version of the interface.
    static const CasebookVideoApi* Load(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace engine
