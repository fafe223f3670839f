// Asset bundles (zip archives that may come from a download): opening and reading every
// entry fails cleanly on a broken archive and never reads beyond the entry limit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/res/AssetBundle.h"
#include "fuzz/FuzzSupport.h"

namespace {
std::filesystem::path file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    file = std::filesystem::temp_directory_path() / ("casebook-fuzz-bundle-" + std::to_string(::getpid()) + ".zip");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    auto bundle = engine::AssetBundle::Open(file, "fuzz", &error);
    if (!bundle) return 0;
    std::vector<uint8_t> bytes;
    for (const std::string& name : bundle->AssetNames()) {
        if (bundle->ReadBytes(name, bytes, &error) && bytes.size() > engine::AssetBundle::MAX_ENTRY_BYTES) std::abort();
    }
    return 0;
}
