/*
 * Exercises video decoding at two levels: a decoder pulled frame by frame into a texture, and a
 * player component that paces frames on the engine's clock and shows them in an image. The decoder
 * tests count successful decodes of one bundled clip, first without looping to find its end, then
 * with looping to see it wrap. Bad input is built in a temporary directory from text, a picture
 * and prefixes of the clip, which separates refusal at opening from an early end while decoding.
 * The expected counts and rate belong to that clip, so they change together with it.
 */
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Texture;
using engine::VideoDecoder;
namespace fs = std::filesystem;

const fs::path CLIP = fs::path(CASEBOOK_SOURCE_DIR) / "host/offers/media/paper_trail.mp4";
constexpr int CLIP_FRAMES = 100;  // 4 s at 25 frames a second

// Binary mode keeps the bytes exact, which the cuts by size below depend on. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Frames decoded until the decoder gives up (bounded).
int CountFrames(VideoDecoder& decoder, Texture& target, bool loop, int limit) {
    // The limit is checked before decoding, so reaching it consumes no extra frame. With looping
    // the limit is what ends the count, since a wrapping decoder need not report an end.
    int n = 0;
    while (n < limit && decoder.DecodeNextFrame(target, loop)) ++n;
    return n;
}

TEST(VideoDecoderTest, ThePromotionalClipDecodesEveryFrameAtItsRateAndLoops) {
    std::string error;
    auto decoder = VideoDecoder::Open(CLIP, 360, 360, &error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_DOUBLE_EQ(decoder->frameDuration(), 1.0 / 25);
    Texture frame(360, 360);
    // The limit of 1000 is far above 100, so this count stops at the clip's end and not at the
    // bound.
    EXPECT_EQ(CountFrames(*decoder, frame, false, 1000), CLIP_FRAMES);
    EXPECT_FALSE(decoder->DecodeNextFrame(frame, false)) << "the end stays the end";

    auto looping = VideoDecoder::Open(CLIP, 360, 360);
    ASSERT_TRUE(looping);
    Texture first(360, 360);
    ASSERT_TRUE(looping->DecodeNextFrame(first, true));
    const std::vector<uint8_t> firstPixels = first.pixels();
    // One frame is already taken, so 99 more reach the last of the 100 and the next call has to
    // wrap.
    EXPECT_EQ(CountFrames(*looping, frame, true, CLIP_FRAMES - 1), CLIP_FRAMES - 1);
    ASSERT_TRUE(looping->DecodeNextFrame(frame, true)) << "starts again";
    EXPECT_EQ(frame.pixels(), firstPixels) << "the loop begins at the first frame";
    // Starting just after the first frame of the second pass, 300 more frames cross the end three
    // times.
    EXPECT_EQ(CountFrames(*looping, frame, true, 3 * CLIP_FRAMES), 3 * CLIP_FRAMES);
    // The picture is drawn: not one flat colour.
    uint32_t corner = frame.GetPixel(0, 0);
    bool varied = false;
    for (int y = 0; y < 360 && !varied; y += 7)
        for (int x = 0; x < 360 && !varied; x += 7) varied = frame.GetPixel(x, y) != corner;
    EXPECT_TRUE(varied);
}

TEST(VideoDecoderTest, FilesThatAreNotVideosAreRefusedAndTruncatedOnesEndEarly) {
    casebook::test::TempDir dir;
    const std::string clip = ReadFile(CLIP);
    std::ofstream(dir / "text.mp4") << "this is not a video";
    std::ofstream(dir / "empty.mp4") << "";
    std::ofstream(dir / "png.mp4", std::ios::binary)
        << ReadFile(fs::path(CASEBOOK_SOURCE_DIR) / "host/offers/media/paper_trail_icon.png");
    // missing.mp4 is never written, so an absent path is covered too.
    for (const char* name : {"text.mp4", "empty.mp4", "missing.mp4", "png.mp4"}) {
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(dir / name, 360, 360, &error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    // Cut at a third (the index is at the front): the frames before the cut, then the end;
    // looping plays that part again.
    std::ofstream(dir / "cut.mp4", std::ios::binary) << clip.substr(0, clip.size() / 3);
    auto cut = VideoDecoder::Open(dir / "cut.mp4", 360, 360);
    ASSERT_TRUE(cut);
    Texture frame(360, 360);
    const int frames = CountFrames(*cut, frame, false, 10 * CLIP_FRAMES);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, CLIP_FRAMES);
    // The decoder already stands at its end, so the first call must rewind. If 30 frames survived
    // the cut, 60 are asked for, which takes two passes.
    EXPECT_EQ(CountFrames(*cut, frame, true, 2 * frames), 2 * frames);
    // Cut inside the header: not a video at all.
    std::ofstream(dir / "head.mp4", std::ios::binary) << clip.substr(0, 200);
    EXPECT_FALSE(VideoDecoder::Open(dir / "head.mp4", 360, 360));
}

TEST(VideoPlayerTest, PlaysOnRealTimeIntoItsImageAndLeavesItEmptyForABrokenFile) {
    casebook::test::TestEngine te;
    casebook::test::TempDir dir;
    std::ofstream(dir / "broken.mp4") << "broken";
    struct Case {
        fs::path file;
        bool plays;
    };
    for (const Case& c : {Case{CLIP, true}, Case{dir / "broken.mp4", false}}) {
        SCOPED_TRACE(c.file.string());
        auto* node = engine::GameObject::Create("Video");
        auto* image = node->AddComponent<engine::RawImage>();
        auto* player = node->AddComponent<engine::VideoPlayer>();
        player->target = image;
        te->RunFrames(1);
        EXPECT_EQ(player->Prepare(c.file), c.plays);
        EXPECT_FALSE(image->enabled()) << "nothing shown before the first frame";
        player->Play();
        EXPECT_EQ(player->isPlaying(), c.plays);
        te->RunFrames(60);  // one second on the manual clock
        EXPECT_EQ(image->enabled(), c.plays);
        if (c.plays) {
            EXPECT_EQ(image->texture, player->texture());
            // One second at 25 a second plus the immediate frame makes 26; the tolerance admits 24
            // to 28.
            EXPECT_NEAR(player->framesShown(), 26, 2);  // the first at once, then 25 a second
            player->Pause();
            const int shown = player->framesShown();
            // Half a second would bring about 12 more frames if the pause did not hold.
            te->RunFrames(30);
            EXPECT_EQ(player->framesShown(), shown);
        }
        engine::GameObject::Destroy(node);
        te->RunFrames(1);
    }
}

}  // namespace
