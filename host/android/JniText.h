#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace host::android {

// Java strings are UTF-16; the JNI "UTF" functions use a modified UTF-8 that differs from the
// game's UTF-8 for characters outside the basic plane (emoji) and for NUL, and NewStringUTF
// may abort the VM on bytes that are not valid in it. So texts cross as UTF-16.

// A new local reference to the Java string of `text`; bytes that are not UTF-8 become U+FFFD.
// Null only when the VM is out of memory (its exception is then pending).
jstring ToJavaString(JNIEnv* env, std::string_view text);

// The UTF-8 text of a Java string, an unpaired surrogate becoming U+FFFD; nothing for null.
std::optional<std::string> FromJavaString(JNIEnv* env, jstring text);

}  // namespace host::android
