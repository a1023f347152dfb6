#pragma once
// The C++20 coroutine library under its standard names. The web's C++ library (libc++
// before 14) still keeps it in <experimental/coroutine>, in std::experimental: its names
// are brought into std here, so that the rest of the code is the same on every build.
#if __has_include(<coroutine>) && !(defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
