// Picture bytes (shipped, in bundles, downloaded): decoding fails cleanly or gives a
// texture no larger than the limit, whatever size the header claims.
#include <cstdlib>
#include <span>
#include <string>

#include "engine/gfx/Texture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto texture = engine::Texture::Decode(std::span<const uint8_t>(data, size), &error);
    if (!texture) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (texture->width() > engine::Texture::MAX_DIMENSION || texture->height() > engine::Texture::MAX_DIMENSION)
        std::abort();
    if (texture->pixels().size() != static_cast<size_t>(texture->width()) * texture->height() * 4) std::abort();
    return 0;
}
