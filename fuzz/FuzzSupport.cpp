/*
 * Mutes engine logging for the fuzz targets and picks their scratch directory.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Log.h"

namespace casebook::fuzz {

void QuietLog() {
    engine::log::SetStderr(false);
    engine::log::SetSink({});
}

std::filesystem::path ScratchRoot() {
    std::error_code ec;
    // The error_code overload makes a missing /dev/shm read as false instead of throwing.
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace casebook::fuzz
