/*
 * Checks that text is revealed one visible character at a time, first by stepping the tweener by
 * hand with a progress from 0 to 1, then through TweenText and the frame loop. Its setter callback
 * receives the whole visible prefix, which the tests record.
 */
#include "engine/tween/TypewriterTweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

TEST(TypewriterTweener, RevealsWholeUtf8CharactersNeverHalves) {
    std::vector<std::string> seen;
    const std::string text = "Caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x94\x8D";  // "Café → " and a magnifier
    TypewriterTweener writer([&](const std::string& s) { seen.push_back(s); }, text);
    // Eight characters in 14 bytes, so counting bytes would fail here.
    EXPECT_EQ(writer.characterCount(), 8u);
    writer.Begin(false, false);
    for (int i = 0; i <= 80; ++i) writer.Step(i / 80.0f, 0);
    // The 81 steps yield only nine calls, because the setter runs when the visible count changes.
    ASSERT_EQ(seen.size(), 9u);  // empty, then one more character each time
    EXPECT_EQ(seen[0], "");
    EXPECT_EQ(seen[4], "Caf\xC3\xA9");
    EXPECT_EQ(seen[6], "Caf\xC3\xA9 \xE2\x86\x92");
    EXPECT_EQ(seen.back(), text);
}

TEST(TypewriterTweener, RichTextTagsAppearWholeAndTakeNoTime) {
    std::vector<std::string> seen;
    TypewriterTweener writer([&](const std::string& s) { seen.push_back(s); }, "<b>Hi</b>!", true);
    EXPECT_EQ(writer.characterCount(), 3u);
    writer.Begin(false, false);
    writer.Step(1.0f / 3.0f, 0);
    EXPECT_EQ(seen.back(), "<b>H");
    writer.Step(2.0f / 3.0f, 0);
    // The closing tag is held back until the next character appears.
    EXPECT_EQ(seen.back(), "<b>Hi");
    writer.Step(1, 0);
    EXPECT_EQ(seen.back(), "<b>Hi</b>!");
}

TEST(TypewriterTweener, TweenTextTypesOverItsDurationThroughTheFrameLoop) {
    casebook::test::TestEngine te;
    te->RunFrames(1);
    std::string label = "old";
    TweenText(
        te->Get<TweenManager>(), [&](const std::string& s) { label = s; }, "0123456789", 1);
    te->RunFrames(1);
    EXPECT_EQ(label, "");
    // With the frame before, 19/60 s have passed, which is clear of the boundary at 0.3 and shows
    // three of ten characters.
    te->Advance(0.3);
    EXPECT_EQ(label, "012");
    te->Advance(0.7);
    EXPECT_EQ(label, "0123456789");
}

}  // namespace
