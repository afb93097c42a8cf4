#pragma once
// std::bit_cast, which clang 14's libc++ (the web build's) lacks; the compiler's own builtin
// does the same there.

#include <bit>
#include <type_traits>

namespace eng {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace eng
