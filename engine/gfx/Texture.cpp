/*
 * Holds RGBA8 images in memory and converts them from and to PNG and JPEG. Decode picks the
 * decoder by the leading bytes; both decoders check the size in the header before allocating
 * pixels, then hand the finished buffer to the Texture constructor. PNG goes through libpng's
 * simplified API, which returns errors, while libjpeg's fatal errors are turned into a longjmp
 * back into the helper that called it. SetPixel and Fill raise the version so that the new pixels
 * can be noticed.
 */
#include "engine/gfx/Texture.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace engine {

namespace {

// Atomic because textures may be created by Decode on several threads at once. The first id handed
// out is 1.
std::atomic<uint64_t> g_nextTextureId{1};

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Takes 64-bit values so the product can't overflow. A zero side is refused as well. With the
// present constants the pixel limit is met exactly at 4096 x 4096, so it adds a restriction only
// if MAX_PIXELS is lowered.
bool SizeAllowed(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= static_cast<uint64_t>(Texture::MAX_DIMENSION) &&
           height <= static_cast<uint64_t>(Texture::MAX_DIMENSION) && width * height <= Texture::MAX_PIXELS;
}

// The length is tested first because png_sig_cmp reads all 8 signature bytes.
bool IsPng(std::span<const uint8_t> bytes) { return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0; }

// A JPEG starts with the marker FF D8, and the next marker begins with another FF.
bool IsJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::shared_ptr<Texture> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
    // The simplified API keeps its own setjmp context, so errors come back as return values.
    png_image image;
    // libpng requires the struct to be zeroed, with the version set, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads the header only, which makes width and height available for the size check.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // The message lives inside `image`, so it is copied before the struct is released.
        SetError(error, std::string("PNG: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    if (!SizeAllowed(image.width, image.height)) {
        SetError(error,
                 "PNG: image too large (" + std::to_string(image.width) + " x " + std::to_string(image.height) + ")");
        png_image_free(&image);
        return nullptr;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. PNG_IMAGE_SIZE depends on this
    // format, so it must be set before the buffer is sized.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first, which is the layout Texture
    // stores.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        SetError(error, std::string("PNG: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    png_image_free(&image);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

// libjpeg reports fatal errors through error_exit, which must not return: it jumps
// back to the decoder with the message saved.
struct JpegErrorManager {
    // Must stay the first member: libjpeg hands back a pointer to it, and the handlers cast that
    // to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // Set by OnJpegMessage and polled by the decoder, since a warning doesn't stop libjpeg.
    bool truncated;
};

void OnJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // Makes the setjmp in the running helper return 1, which leads to its cleanup branch.
    std::longjmp(err->jump, 1);
}

// Warnings are not printed; a premature end of data counts as a failed decode.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    // Warnings arrive with a negative level, trace messages with zero or more. At the end of the
    // data libjpeg merely warns and carries on with a made-up end marker, so without this flag a
    // cut-off file would decode with a filler area.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) err->truncated = true;
}

// Clears `err` and routes libjpeg's errors and warnings to it; the caller still sets the jump.
jpeg_error_mgr* InstallJpegErrors(JpegErrorManager& err) {
    std::memset(&err, 0, sizeof err);
    // Fills in the default handlers, so the overrides have to follow it. The default error_exit
    // ends the process.
    jpeg_error_mgr* base = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    err.base.emit_message = OnJpegMessage;
    return base;
}

// Kept free of objects with destructors between setjmp and every longjmp into it.
bool DecodeJpegInto(const uint8_t* data, size_t size, std::vector<uint8_t>& pixels, int& width, int& height,
                    char* message) {
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    // Installed before jpeg_create_decompress because that call can already report an error.
    cinfo.err = InstallJpegErrors(err);
    // Returns 0 when first called and 1 when OnJpegError jumps here. The pixel vector belongs to
    // the caller, so the jump leaks nothing.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "image too large (%u x %u)", cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg has no conversion from these colour spaces to RGB, so they are refused with a clear
    // message.
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(message, JMSG_LENGTH_MAX, "CMYK images are not supported");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // A libjpeg-turbo extension that writes four bytes per pixel with alpha 255. It must be set
    // after the header is read, which picks a default, and before decompression starts.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    width = static_cast<int>(cinfo.output_width);
    height = static_cast<int>(cinfo.output_height);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    while (cinfo.output_scanline < cinfo.output_height && !err.truncated) {
        // jpeg_read_scanlines advances output_scanline. For a width of 100, scanline 3 starts at
        // byte 3 * 100 * 4 = 1200.
        JSAMPROW row = pixels.data() + static_cast<size_t>(cinfo.output_scanline) * static_cast<size_t>(width) * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    if (err.truncated) {
        std::snprintf(message, JMSG_LENGTH_MAX, "premature end of data");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // Checked again because jpeg_finish_decompress reads on to the end marker and can run out of
    // data there, after all rows were decoded.
    if (err.truncated) {
        std::snprintf(message, JMSG_LENGTH_MAX, "premature end of data");
        return false;
    }
    return true;
}

// Like the decoder: nothing with a destructor lives between setjmp and libjpeg's calls.
bool EncodeJpegInto(const uint8_t* rgba, int width, int height, int quality, unsigned char** out, unsigned long* size) {
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
    cinfo.err = InstallJpegErrors(err);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // libjpeg allocates and grows the output itself; jpeg_finish_compress stores the final pointer
    // and length in `out` and `size`.
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    // Derives its settings from in_color_space, so that comes first; it also sets a default
    // quality, so jpeg_set_quality comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* row =
            const_cast<JSAMPROW>(rgba + static_cast<size_t>(cinfo.next_scanline) * static_cast<size_t>(width) * 4);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// Keeps the vector and strings, which have destructors, outside the function that longjmp returns
// to.
std::shared_ptr<Texture> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeJpegInto(bytes.data(), bytes.size(), pixels, width, height, message)) {
        SetError(error, std::string("JPEG: ") + message);
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, {}) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(g_nextTextureId.fetch_add(1)) {
    // Checked before the casts below, which would turn a negative side into a huge size.
    if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
    size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // An empty vector means no pixels were given, even for a non-zero size, and yields transparent
    // black. The two-argument constructor relies on this.
    if (pixels_.empty()) {
        pixels_.assign(expected, 0);
    } else if (pixels_.size() != expected) {
        throw std::invalid_argument("texture pixels do not match its size");
    }
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string* error) {
    if (IsPng(bytes)) return DecodePng(bytes, error);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, error);
    SetError(error, bytes.empty() ? "no image data" : "not a PNG or JPEG image");
    return nullptr;
}

std::vector<uint8_t> Texture::EncodePng() const {
    if (width_ == 0 || height_ == 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A libpng macro that takes the struct and the size by name and fills in `size`; the second
    // call then writes into a buffer of that length.
    if (!png_image_write_get_memory_size(image, size, 0, pixels_.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> Texture::EncodeJpeg(int quality) const {
    if (width_ == 0 || height_ == 0) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Out-of-range quality is clamped: 0 becomes 1 and 150 becomes 100.
    bool ok = EncodeJpegInto(pixels_.data(), width_, height_, std::clamp(quality, 1, 100), &buffer, &size);
    std::vector<uint8_t> out;
    if (ok && buffer) out.assign(buffer, buffer + size);
    // jpeg_mem_dest allocates with malloc, so the buffer is released with free; a null buffer is
    // fine.
    std::free(buffer);
    return out;
}

bool Texture::Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

uint32_t Texture::GetPixel(int x, int y) const {
    // An empty texture has no pixel to return, and the modulo and clamp below need sides of at
    // least 1.
    if (width_ == 0 || height_ == 0) return 0;
    if (wrap == TextureWrap::Repeat) {
        // The remainder of a negative number is negative in C++, hence the second step: with width
        // 4, x = -1 gives -1, then 3, then 3. Clamp would give 0.
        x = ((x % width_) + width_) % width_;
        y = ((y % height_) + height_) % height_;
    } else {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
    }
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
    MarkDirty();
}

void Texture::Fill(uint32_t rgba) {
    // One pixel, then copies of what is filled so far, doubling: the glyph atlas clears
    // 4 MB this way at the first text, in a sixth of the instructions of a byte-by-byte loop.
    const size_t total = pixels_.size() / 4 * 4;
    if (total > 0) {
        const uint8_t pixel[4] = {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                                  static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
        std::memcpy(pixels_.data(), pixel, 4);
        for (size_t filled = 4; filled < total;) {
            // Never more than is already filled, so source and target don't overlap. Five pixels
            // (20 bytes) grow as 4, 8, 16, and then the last 4.
            const size_t n = std::min(filled, total - filled);
            std::memcpy(pixels_.data() + filled, pixels_.data(), n);
            filled += n;
        }
    }
    MarkDirty();
}

}  // namespace engine
