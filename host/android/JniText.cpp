/*
 * Converts text between the game's UTF-8 and Java's UTF-16, one code point at a time. It goes
 * through NewString and GetStringRegion because JNI's UTF functions use a modified UTF-8 that
 * differs for NUL and for characters above U+FFFF. Malformed input becomes U+FFFD in either
 * direction and does not stop the conversion.
 */
#include "host/android/JniText.h"

#include <cstdint>

namespace host::android {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one UTF-8 sequence at `at`, advancing it; a malformed one yields U+FFFD and
// advances by one byte.
char32_t DecodeOne(std::string_view s, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > s.size()) {
        ++at;
        return REPLACEMENT;
    }
    // The mask keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes (3
    // << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for NUL, surrogates and values beyond Unicode.
    // Advancing by one byte lets decoding resume at the next possible lead byte.
    if (cp < MIN_FOR_LENGTH[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return REPLACEMENT;
    }
    at += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input: no sequence yields more units than it has bytes.
    units.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t cp = DecodeOne(text, at);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        // Only a high surrogate followed by a low one forms a pair, and both units are consumed. A
        // lone surrogate becomes U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

jstring ToJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> FromJavaString(JNIEnv* env, jstring text) {
    // A null reference gives nothing, while an empty Java string gives "".
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

}  // namespace host::android
