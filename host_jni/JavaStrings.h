#pragma once
// Texts between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" functions use a
// modified UTF-8 that differs for characters outside the basic plane and for the zero
// character, so the conversion is done here, through UTF-16.
#include <jni.h>

#include <string>
#include <string_view>

#include "host_jni/LocalRef.h"

namespace pastelle::jni {

// Invalid UTF-8 becomes U+FFFD. Empty (with an OutOfMemoryError pending) when Java has no room.
LocalRef<jstring> ToJava(JNIEnv* env, std::string_view utf8);
// A null string is the empty text; unpaired surrogates become U+FFFD.
std::string FromJava(JNIEnv* env, jstring text);

// The conversions themselves, open for tests.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace pastelle::jni
