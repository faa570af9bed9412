// std::bit_cast for the browser build, whose C++ library (emscripten's libc++) has not got it yet;
// every source of that build includes this first.
#pragma once

#include <bit>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& Value) noexcept {
  return __builtin_bit_cast(To, Value);
}
} // namespace std
#endif
