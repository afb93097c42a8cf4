#pragma once
// The coroutine support library under the names of the standard: clang 14's libc++ (the web
// build's) carries it only in <experimental/coroutine>, in std::experimental.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
