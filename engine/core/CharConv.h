#pragma once
// Numbers to and from text, locale-free: std::from_chars and std::to_chars, for every
// arithmetic type on every build. The web's C++ library (libc++ before 17) has them for
// integers only; there floating-point numbers go through strtod and snprintf in the "C"
// locale, checked to give the same results: the same accepted forms, the shortest text
// that reads back as the same number.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace eng {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
namespace detail {
template <class Real> Real ReadReal(const char* text, char** end) {
    if constexpr (std::is_same_v<Real, float>) return std::strtof(text, end);
    else if constexpr (std::is_same_v<Real, double>) return std::strtod(text, end);
    else return std::strtold(text, end);
}

// `%.*e` or `%.*g` at the smallest precision that reads back as `value`.
template <class Real> std::to_chars_result WriteReal(char* first, char* last, Real value, char form) {
    const char format[] = {'%', '.', '*', 'L', form, '\0'};
    char text[64];
    int n = 0;
    for (int digits = form == 'e' ? 0 : 1; digits <= 40; ++digits) {
        n = std::snprintf(text, sizeof text, format, digits, static_cast<long double>(value));
        if (ReadReal<Real>(text, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = text[i];
    return {first + n, std::errc()};
}
}  // namespace detail
#endif

template <class T> std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars takes no leading space or '+', and no hexadecimal in its general form.
        const char* p = first;
        if (p != last && *p == '-') ++p;
        bool plain = p != last && *p != ' ' && *p != '+' && *p != '\t' && *p != '\n' && *p != '\r' &&
            !(last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'));
        if (!plain || p == last) return {first, std::errc::invalid_argument};
        std::string text(first, last);
        char* end = nullptr;
        errno = 0;
        T parsed = detail::ReadReal<T>(text.c_str(), &end);
        if (end == text.c_str()) return {first, std::errc::invalid_argument};
        const char* stop = first + (end - text.c_str());
        if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
        value = parsed;
        return {stop, std::errc()};
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

// The shortest text that reads back as `value`; `scientific` always in d.ddde±XX form.
template <class T> std::to_chars_result ToChars(char* first, char* last, T value, bool scientific = false) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
    if constexpr (std::is_floating_point_v<T>) return detail::WriteReal(first, last, value, scientific ? 'e' : 'g');
    else return std::to_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<T>)
        return scientific ? std::to_chars(first, last, value, std::chars_format::scientific)
                          : std::to_chars(first, last, value);
    else return std::to_chars(first, last, value);
#endif
}

}  // namespace eng
