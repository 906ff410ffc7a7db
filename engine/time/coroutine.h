#pragma once
// The one place coroutine support is reached: the web build's libc++ 13 still keeps it under experimental.
#if defined(__EMSCRIPTEN__) || (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000)
#include <experimental/coroutine>
namespace fw::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace fw::co
#else
#include <coroutine>
namespace fw::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace fw::co
#endif
