/*
 * Checks the conversions between UTF-8 and UTF-16, first in both directions on well-formed text,
 * then one direction at a time on malformed input. Bad input is expected to yield U+FFFD in place,
 * with the good characters around it kept.
 */
#include "host/android/JniText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::android::Utf16ToUtf8;
using host::android::Utf8ToUtf16;

TEST(JniText, ValidTextCrossesBothWaysAndEachBadByteOrLoneSurrogateBecomesOneReplacement) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    const Case valid[] = {
        {"ascii", "Case 3", u"Case 3"},
        {"NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"two and three bytes", "\xc3\x9cnder \xe2\x82\xac", u"\u00dcnder \u20ac"},
        {"outside the basic plane", "\xf0\x9f\x95\xb5", u"\U0001F575"},
        {"empty", "", u""},
    };
    for (const Case& c : valid) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
    }
    // Replacement goes by byte, not by sequence: the two bytes left of a cut three-byte character
    // give two U+FFFD, and the four bytes F4 90 80 80 give four.
    const Case badBytes[] = {
        {"a lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a cut sequence at the end", "ok\xe2\x82", u"ok\uFFFD\uFFFD"},
        {"an overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : badBytes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
    const std::u16string loneHigh = {u'x', char16_t(0xD83D), u'y'};
    const std::u16string loneLow = {char16_t(0xDC00)};
    // A low half before a high half is no pair, so each is replaced separately, by three bytes of
    // UTF-8.
    const std::u16string swapped = {char16_t(0xDD75), char16_t(0xD83D)};
    EXPECT_EQ(Utf16ToUtf8(loneHigh), "x\xef\xbf\xbdy");
    EXPECT_EQ(Utf16ToUtf8(loneLow), "\xef\xbf\xbd");
    EXPECT_EQ(Utf16ToUtf8(swapped), "\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
