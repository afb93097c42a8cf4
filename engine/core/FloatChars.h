#pragma once
// std::to_chars and std::from_chars for floating point, which clang 14's libc++ (the web
// build's) lacks: there the shortest text that reads back to the same value comes from
// printf's %g at rising precision, and reading goes through strtod with from_chars' rules
// (no leading space or '+', no hex prefix, the C locale). Whole numbers go to the standard.

#include <charconv>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#define ZD_FLOAT_CHARS_COMPAT 1
#endif

namespace eng {

template <class N>
std::from_chars_result FromChars(const char* first, const char* last, N& value) {
#ifdef ZD_FLOAT_CHARS_COMPAT
    if constexpr (std::is_floating_point_v<N>) {
        const char* digits = first != last && *first == '-' ? first + 1 : first;
        const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
        if (digits == last || hex || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
            return {first, std::errc::invalid_argument};
        const std::string text(first, last);  // strtod needs the end marked
        char* end = nullptr;
        errno = 0;
        const double read = std::strtod(text.c_str(), &end);
        const char* stop = first + (end - text.c_str());
        if (stop == first) return {first, std::errc::invalid_argument};
        if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
        value = static_cast<N>(read);
        return {stop, std::errc()};
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

inline std::to_chars_result ToChars(char* first, char* last, float value) {
#ifdef ZD_FLOAT_CHARS_COMPAT
    for (int precision = 1; precision <= 9; ++precision) {
        const int n = std::snprintf(first, static_cast<size_t>(last - first), "%.*g", precision,
                                    static_cast<double>(value));
        if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
        if (std::strtof(first, nullptr) == value || precision == 9 || value != value)
            return {first + n, std::errc()};
    }
    return {last, std::errc::value_too_large};
#else
    return std::to_chars(first, last, value);
#endif
}

}  // namespace eng
