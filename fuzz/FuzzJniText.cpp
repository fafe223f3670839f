// The Android host's text crossing (host/android/JniText): every string the Java side hands
// the game (messages, call results, the launch link) is read from UTF-16, and every text the
// game hands over is written as UTF-16. The input is read both as UTF-8 text and as UTF-16
// units: what comes out is UTF-8, valid text crosses both ways unchanged, and only unpaired
// surrogates or bytes that are not UTF-8 become U+FFFD.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/BoundedJson.h"
#include "fuzz/FuzzSupport.h"
#include "host/android/JniText.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "text crossing invariant broken: %s\n", what);
    std::abort();
}

bool IsUtf8(const std::string& text) { return engine::RepairUtf8(text) == text; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using host::android::Utf16ToUtf8;
    using host::android::Utf8ToUtf16;
    const std::string text(casebook::fuzz::AsText(data, size));
    const std::string back = Utf16ToUtf8(Utf8ToUtf16(text));
    if (!IsUtf8(back)) Fail("a text written out and read back is not UTF-8");
    if (IsUtf8(text) && back != text) Fail("valid UTF-8 does not cross unchanged");

    std::u16string units(size / 2, u'\0');
    if (!units.empty()) std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const std::string read = Utf16ToUtf8(units);
    if (!IsUtf8(read)) Fail("a Java string reads as bytes that are not UTF-8");
    std::u16string expected = units;
    for (size_t i = 0; i < expected.size(); ++i) {
        const char16_t u = expected[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        if (high && i + 1 < expected.size() && expected[i + 1] >= 0xDC00 && expected[i + 1] <= 0xDFFF) {
            ++i;
        } else if (high || low) {
            expected[i] = u'\uFFFD';
        }
    }
    if (Utf8ToUtf16(read) != expected) Fail("a Java string does not come back as it went, surrogates aside");
    return 0;
}
