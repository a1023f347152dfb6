/*
 * Converts between UTF-8 and UTF-16 through single code points, in both directions. Towards Java,
 * the UTF-8 is decoded one code point at a time and split into 16-bit units; on the way back,
 * surrogate pairs are joined and encoded as UTF-8. Malformed input does not stop a conversion: it
 * becomes U+FFFD and the loop goes on. The JNI calls copy 16-bit units by explicit length, so zero
 * characters survive.
 */
#include "host_jni/JavaStrings.h"

namespace pastelle::jni {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, moving `i` past it; malformed or overlong sequences,
// surrogates and values above U+10FFFF come out as one replacement each.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    // A stray continuation byte (0x80 to 0xBF) has length 0, and a lead above 0xF4 could only
    // encode values past U+10FFFF. One byte is consumed, so the caller's loop still advances.
    if (length == 0 || b0 > 0xF4) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, length 3 gives the mask 0x0F
    // and cp 0x2; the next bytes make it 0x82, then 0x20AC.
    char32_t cp = b0 & (0x7F >> length);
    size_t k = 1;
    for (; k < size_t(length); ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) break;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (k < size_t(length)) {
        i += k;  // the bytes read so far are the broken sequence; resynchronise after them
        return kReplacement;
    }
    i += k;
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is rejected as overlong.
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, i);
        if (cp < 0x10000) {
            out += char16_t(cp);
        } else {
            // U+1F600 leaves 0xF600 here: the upper ten bits, 0x3D, give D83D and the lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // The increment consumes the low surrogate, so the loop does not meet it again as an
            // unpaired one.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[++i] - 0xDC00));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

LocalRef<jstring> ToJava(JNIEnv* env, std::string_view utf8) {
    std::u16string units = Utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return LocalRef<jstring>(env, env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size())));
}

std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(size_t(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

}  // namespace pastelle::jni
