/*
 * Checks textures in memory and through the PNG and JPEG coders. Small generated pictures are
 * encoded, then decoded whole, cut short or with patched headers; a refused image must give null
 * and an error text. Further tests decode on several threads at once and cover pixel reads and
 * writes outside the picture. Colours are written as 0xRRGGBBAA throughout, and stored in that
 * byte order.
 */
#include "engine/gfx/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

using namespace engine;

namespace {

// A texture whose every pixel differs, alpha included, so a channel swap or a row flip shows.
std::shared_ptr<Texture> Gradient(int w, int h) {
    // The pixel at x = 2, y = 3 gets red 14, green 39, blue 15 and alpha 255 - 6 = 249. Red
    // repeats only after 256 columns and green after 256 rows. Alpha stays between 128 and 255, so
    // no pixel is fully transparent.
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y,
                        (uint32_t(x * 7 & 255) << 24) | (uint32_t(y * 13 & 255) << 16) |
                            (uint32_t((x + y) * 3 & 255) << 8) | uint32_t(255 - (x * y & 127)));
    return t;
}

// Four flat quadrants, so JPEG's loss stays small at their centres.
std::shared_ptr<Texture> Quadrants(int w, int h) {
    auto t = std::make_shared<Texture>(w, h);
    // Order is top left, top right, bottom left, bottom right: the lower half adds 2 to the index
    // and the right half adds 1. In a 64 x 48 picture, (48, 12) gives index 1.
    const uint32_t colours[4] = {0xE02020FF, 0x20E020FF, 0x2020E0FF, 0xE0E020FF};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, colours[(y >= h / 2) * 2 + (x >= w / 2)]);
    return t;
}

// The shift binds tighter than the mask: 24 picks red, 16 green, 8 blue and 0 alpha.
int Channel(uint32_t rgba, int shift) { return int(rgba >> shift & 255); }

// Compares channel by channel, since as whole numbers a step of one in red would outweigh any
// change in the others.
void ExpectNear(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(Channel(actual, shift), Channel(expected, shift), tolerance) << std::hex << actual;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit from the lowest. The negated low bit is
// either all ones or zero, so it applies the polynomial without a branch. No input gives 0.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// PNG stores its numbers with the high byte first: 100000 is written as 00 01 86 A0. The caller
// must provide four writable bytes.
void PutBe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

TEST(Texture, PngRoundTripKeepsEveryPixelAndAlpha) {
    auto original = Gradient(37, 21);
    std::vector<uint8_t> png = original->EncodePng();
    ASSERT_FALSE(png.empty());
    std::string error;
    auto decoded = Texture::Decode(png, &error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->width(), 37);
    EXPECT_EQ(decoded->height(), 21);
    EXPECT_EQ(decoded->pixels(), original->pixels());
    // The id belongs to the object, not to its content: equal pixels still have different ids.
    EXPECT_NE(decoded->id(), original->id());
}

TEST(Texture, JpegDecodesToOpaqueRgbaTopRowFirst) {
    auto original = Quadrants(64, 48);
    std::vector<uint8_t> jpeg = original->EncodeJpeg(95);
    ASSERT_GT(jpeg.size(), 100u);
    std::string error;
    auto decoded = Texture::Decode(jpeg, &error);
    ASSERT_NE(decoded, nullptr) << error;
    ASSERT_EQ(decoded->width(), 64);
    ASSERT_EQ(decoded->height(), 48);
    // Alpha is every fourth byte, starting at index 3. JPEG carries none, so the decoder has to
    // fill in 255.
    for (size_t i = 3; i < decoded->pixels().size(); i += 4) ASSERT_EQ(decoded->pixels()[i], 255);
    // The sampled points are the quadrants' centres, away from the colour edges where JPEG blurs
    // most.
    ExpectNear(decoded->GetPixel(16, 12), 0xE02020FF, 12);  // top-left quadrant is the first colour
    ExpectNear(decoded->GetPixel(48, 12), 0x20E020FF, 12);
    ExpectNear(decoded->GetPixel(16, 36), 0x2020E0FF, 12);
    ExpectNear(decoded->GetPixel(48, 36), 0xE0E020FF, 12);
}

TEST(Texture, BadTruncatedOrHugeImagesFailWithAnErrorInsteadOfCrashing) {
    std::vector<uint8_t> png = Gradient(40, 40)->EncodePng();
    std::vector<uint8_t> jpeg = Quadrants(64, 64)->EncodeJpeg(90);
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<uint8_t> garbage(512);
    for (auto& b : garbage) b = uint8_t(rng());

    // A valid PNG whose header claims 100000 x 100000 pixels (checksum fixed up).
    std::vector<uint8_t> huge = png;
    // After the 8-byte signature come the chunk's length, its type at 12, the width at 16 and the
    // height at 20. The 13 data bytes end at 29, where the checksum sits; it covers type and data,
    // 4 + 13 = 17 bytes from offset 12.
    PutBe32(&huge[16], 100000);
    PutBe32(&huge[20], 100000);
    PutBe32(&huge[29], Crc32(&huge[12], 17));

    std::vector<uint8_t> badCrc = png;
    badCrc[18] ^= 0x40;  // IHDR data changes, its checksum does not

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in half", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2))},
        // The end chunk is 12 bytes: this cuts the last byte of the image data chunk.
        {"png cut inside its data", std::vector<uint8_t>(png.begin(), png.end() - 13)},
        {"png with a damaged header", badCrc},
        {"png claiming a huge size", huge},
        {"jpeg markers only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
        {"jpeg cut in half", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2))},
        {"jpeg signature then garbage", [&] {
             // The opening bytes of a JPEG, so the input is taken for one and fails later, in the
             // decoder.
             std::vector<uint8_t> v = {0xFF, 0xD8, 0xFF};
             v.insert(v.end(), garbage.begin(), garbage.end());
             return v;
         }()},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_EQ(Texture::Decode(c.bytes, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    Texture::Decode(huge, &error);
    // Null alone would not tell a size refusal from a checksum error; the message does.
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// Rewrites the frame size in a baseline JPEG's start-of-frame segment.
std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    // Starts behind the two-byte start marker. The bound keeps i + 8, the last byte written,
    // inside the data.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // Behind the marker come two length bytes and one for the sample precision, then
            // height before width, high byte first: 4097 is written as 10 01.
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no start-of-frame segment";
    return jpeg;
}

// Works on its own copy of the bytes. The checksum comes last because it covers the two sizes just
// written.
std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    PutBe32(&png[16], width);
    PutBe32(&png[20], height);
    PutBe32(&png[29], Crc32(&png[12], 17));
    return png;
}

// A few hundred bytes claiming a picture far larger than the game ever shows must be
// refused from the header alone, not allocate hundreds of megabytes first.
TEST(Texture, ImageBombsAreRefusedFromTheirHeaderBeyondTheLargestShownSize) {
    const std::vector<uint8_t> jpeg = Quadrants(16, 16)->EncodeJpeg(50);
    const std::vector<uint8_t> png = Gradient(4, 4)->EncodePng();
    ASSERT_LT(jpeg.size(), 1000u);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // 4097 is one past the limit. Paired with a short side it makes a picture of few pixels, so
    // these cases show that each side is limited, not just the area.
    const Case cases[] = {
        {"jpeg 8000 x 8000", WithJpegSize(jpeg, 8000, 8000)}, {"jpeg 4097 x 16", WithJpegSize(jpeg, 4097, 16)},
        {"jpeg 16 x 4097", WithJpegSize(jpeg, 16, 4097)},     {"png 8000 x 8000", WithPngSize(png, 8000, 8000)},
        {"png 4097 x 4", WithPngSize(png, 4097, 4)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Texture::Decode(c.bytes, &error), nullptr) << c.name;
        EXPECT_NE(error.find("too large"), std::string::npos) << c.name << ": " << error;
    }
    // The largest allowed side still decodes.
    std::string error;
    auto wide = Texture::Decode(Gradient(Texture::MAX_DIMENSION, 2)->EncodePng(), &error);
    ASSERT_NE(wide, nullptr) << error;
    EXPECT_EQ(wide->width(), Texture::MAX_DIMENSION);
    // Pins the limit, so that the 4097 cases above stay exactly one beyond it.
    EXPECT_EQ(Texture::MAX_DIMENSION, 4096);
}

TEST(Texture, DecodesOnSeveralThreadsAtOnce) {
    std::vector<uint8_t> png = Gradient(50, 30)->EncodePng();
    std::vector<uint8_t> jpeg = Quadrants(50, 30)->EncodeJpeg(90);
    // Decoded before any thread starts, as the reference for the results below.
    auto expectedPng = Texture::Decode(png);
    auto expectedJpeg = Texture::Decode(jpeg);
    ASSERT_TRUE(expectedPng && expectedJpeg);
    // Each thread writes only its own element. A vector<bool> would pack the flags into shared
    // bytes and make these writes a data race.
    std::array<bool, 4> ok{};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            bool good = true;
            for (int round = 0; round < 20; ++round) {
                auto a = Texture::Decode(png);
                auto b = Texture::Decode(jpeg);
                // A decode that fails between good ones would show error state leaking from one
                // call or thread into another.
                auto broken = Texture::Decode(std::span(jpeg).first(jpeg.size() / 3));
                good = good && a && b && !broken && a->pixels() == expectedPng->pixels() &&
                       b->pixels() == expectedJpeg->pixels();
            }
            ok[size_t(i)] = good;
        });
    }
    // The threads use locals of this test by reference, so they must end before the flags are read
    // and the locals go.
    for (auto& t : threads) t.join();
    for (bool b : ok) EXPECT_TRUE(b);
}

TEST(Texture, PixelAccessClampsOrRepeatsAndMarksChanges) {
    Texture t(3, 2);
    // A new texture starts as transparent black.
    EXPECT_EQ(t.GetPixel(0, 0), 0u);
    uint32_t version = t.version();
    t.SetPixel(2, 1, 0x11223344);
    EXPECT_GT(t.version(), version);
    EXPECT_EQ(t.GetPixel(2, 1), 0x11223344u);
    // The pixel at (2, 1) of a 3 x 2 texture is the last one, so it fills the last four bytes, red
    // first.
    EXPECT_EQ((std::vector<uint8_t>(t.pixels().end() - 4, t.pixels().end())),
              (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(t.GetPixel(10, 5), 0x11223344u);  // clamped to the corner
    t.wrap = TextureWrap::Repeat;
    EXPECT_EQ(t.GetPixel(5, -1), 0x11223344u);  // 5 mod 3 = 2, -1 mod 2 = 1
    t.SetPixel(-1, 0, 0xFFFFFFFF);              // outside: ignored
    // Had the write repeated as reads now do, it would have landed here, since -1 mod 3 = 2.
    EXPECT_EQ(t.GetPixel(2, 0), 0u);
    t.Fill(0xAABBCCDD);
    EXPECT_EQ(t.GetPixel(1, 1), 0xAABBCCDDu);
    // Every pixel of sizes that are and are not powers of two, and of an empty texture.
    for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {7, 1}, {64, 64}, {0, 0}}) {
        Texture f(w, h);
        f.Fill(0x01020304);
        // The colour's bytes are 1, 2, 3, 4, so byte i holds i % 4 + 1. The 0 x 0 texture has no
        // bytes to compare and only has to get through Fill.
        for (size_t i = 0; i < f.pixels().size(); ++i)
            ASSERT_EQ(f.pixels()[i], i % 4 + 1) << w << "x" << h << " byte " << i;
    }
    // 2 x 2 pixels need 16 bytes; one too few is refused.
    EXPECT_THROW(Texture(2, 2, std::vector<uint8_t>(15)), std::invalid_argument);
}

}  // namespace
