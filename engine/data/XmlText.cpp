#include "engine/data/XmlText.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/TextParse.h"

namespace eng {
namespace {

// Drops one leading '+'; refuses an empty number and a second sign.
bool StripPlus(std::string_view& s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this check "+-5" would lose its plus and then be read as -5.
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    return !s.empty();
}

template <class Int> bool ParseInteger(std::string_view text, Int& value) {
    std::string_view s = TrimSpace(text);
    return StripPlus(s) && ParseWholeNumber(s, value);
}

// Shortest round-trip digits, laid out the way the data files have always had them:
// positional notation unless the decimal exponent is below -5 or beyond both the digit
// count and the type's customary precision (15 for double, 7 for float); the scientific
// form is "d.dddE+XX" with a signed exponent of at least two digits.
template <class Real> std::string FormatReal(Real value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    char buf[64];
    const auto result = eng::ToChars(buf, buf + sizeof buf, value, /*scientific=*/true);
    std::string_view sci(buf, static_cast<std::size_t>(result.ptr - buf));

    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    eng::FromChars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // digits before the decimal point
    if (scale > std::max(count, precision) || scale < -3) {
        out += digits[0];
        if (count > 1) out += '.' + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    } else if (scale >= count) {
        out += digits + std::string(static_cast<std::size_t>(scale - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(scale)) + '.' + digits.substr(static_cast<std::size_t>(scale));
    }
    return out;
}

template <class Real> bool ParseReal(std::string_view text, Real& value) {
    std::string_view s = TrimSpace(text);
    if (s == "INF" || s == "+INF") {
        value = std::numeric_limits<Real>::infinity();
        return true;
    }
    if (s == "-INF") {
        value = -std::numeric_limits<Real>::infinity();
        return true;
    }
    if (s == "NaN") {
        value = std::numeric_limits<Real>::quiet_NaN();
        return true;
    }
    if (!StripPlus(s)) return false;
    // Only the plain decimal forms: no "inf", "nan" or hexadecimal spellings.
    return s.find_first_not_of("0123456789.eE+-") == std::string_view::npos && ParseWholeNumber(s, value);
}

}  // namespace

std::string XmlFormat(const std::string& value) { return value; }
std::string XmlFormat(bool value) { return value ? "true" : "false"; }
std::string XmlFormat(std::int32_t value) { return std::to_string(value); }
std::string XmlFormat(std::int64_t value) { return std::to_string(value); }
std::string XmlFormat(float value) { return FormatReal(value, 7); }
std::string XmlFormat(double value) { return FormatReal(value, 15); }

bool XmlParse(std::string_view text, std::string& value) {
    value.assign(text);
    return true;
}

bool XmlParse(std::string_view text, bool& value) {
    const std::string_view s = TrimSpace(text);
    if (s == "true" || s == "1") {
        value = true;
        return true;
    }
    if (s == "false" || s == "0") {
        value = false;
        return true;
    }
    return false;
}

bool XmlParse(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }
bool XmlParse(std::string_view text, std::int64_t& value) { return ParseInteger(text, value); }
bool XmlParse(std::string_view text, float& value) { return ParseReal(text, value); }
bool XmlParse(std::string_view text, double& value) { return ParseReal(text, value); }

}  // namespace eng
