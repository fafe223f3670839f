#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace host::android {

// Java strings are UTF-16; the JNI "UTF" functions use a modified UTF-8 that differs from the
// game's UTF-8 for characters outside the basic plane (emoji) and for NUL, and NewStringUTF
// may abort the VM on bytes that are not valid in it. So texts cross as UTF-16.

// The UTF-16 units of a UTF-8 text; bytes that are not UTF-8 become U+FFFD, one per byte.
std::u16string Utf8ToUtf16(std::string_view text);
// The UTF-8 text of UTF-16 units (what a Java string holds); an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// A new local reference to the Java string of `text`; bytes that are not UTF-8 become U+FFFD.
// Null only when the VM is out of memory (its exception is then pending).
jstring ToJavaString(JNIEnv* env, std::string_view text);

// The UTF-8 text of a Java string, an unpaired surrogate becoming U+FFFD; nothing for null.
std::optional<std::string> FromJavaString(JNIEnv* env, jstring text);

}  // namespace host::android
