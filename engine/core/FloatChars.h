#pragma once
// std::to_chars and std::from_chars for floating point, which clang 14's libc++ (the web
// build's) lacks: there the shortest digits that read back to the same value come from
// printf's %e at rising precision, laid out as std::to_chars lays them out (plain or with an
// exponent, whichever is shorter), and reading goes through strtof or strtod with
// from_chars' rules (no leading space or '+', no hex prefix, the C locale). Whole numbers go
// to the standard. A test builds the compatible form on the desktop too (ZD_FLOAT_CHARS_TEST)
// and holds it to the standard's output.

#include <charconv>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#define ZD_FLOAT_CHARS_COMPAT 1
#endif

#if defined(ZD_FLOAT_CHARS_COMPAT) || defined(ZD_FLOAT_CHARS_TEST)
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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
        // Floats read with strtof: through a double a halfway case could round twice.
        const N read = std::is_same_v<N, float> ? static_cast<N>(std::strtof(text.c_str(), &end))
                                                : static_cast<N>(std::strtod(text.c_str(), &end));
        const char* stop = first + (end - text.c_str());
        if (stop == first) return {first, std::errc::invalid_argument};
        if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
        value = read;
        return {stop, std::errc()};
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

#if defined(ZD_FLOAT_CHARS_COMPAT) || defined(ZD_FLOAT_CHARS_TEST)
namespace float_chars {

// The shortest digits that read back to the value, laid out as std::to_chars lays them out:
// plain ("100", "0.001") or with an exponent ("1e+10", "1.5e-07"), whichever is shorter,
// plain on a tie.
inline std::to_chars_result Shortest(char* first, char* last, float value) {
    char text[48];
    if (value != value || value - value != 0 || value == 0) {  // nan, inf and zeros as printf says
        const int n = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        if (n >= last - first) return {last, std::errc::value_too_large};
        std::memcpy(first, text, static_cast<size_t>(n));
        return {first + n, std::errc()};
    }
    for (int precision = 0; precision <= 8; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    // text: [-]d[.ddd]e(+|-)XX
    std::string out;
    const char* p = text;
    if (*p == '-') out += *p++;
    std::string digits;
    while (*p != 'e') {
        if (*p != '.') digits += *p;
        ++p;
    }
    const int exponent = std::atoi(p + 1);
    const char* mantissa = text + out.size();
    const std::string scientific = out + std::string(mantissa, p) + (exponent < 0 ? "e-" : "e+") +
                                   (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
    std::string plain = out;
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        plain += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number past the shortest digits is written exactly, as the standard does
        // ("123456792", not "123456790"): the same length either way.
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        plain = whole;
    } else {
        plain += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                 digits.substr(static_cast<size_t>(exponent + 1));
    }
    const std::string& chosen = plain.size() <= scientific.size() ? plain : scientific;
    if (static_cast<std::ptrdiff_t>(chosen.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, chosen.data(), chosen.size());
    return {first + chosen.size(), std::errc()};
}

}  // namespace float_chars
#endif

inline std::to_chars_result ToChars(char* first, char* last, float value) {
#ifdef ZD_FLOAT_CHARS_COMPAT
    return float_chars::Shortest(first, last, value);
#else
    return std::to_chars(first, last, value);
#endif
}

}  // namespace eng
