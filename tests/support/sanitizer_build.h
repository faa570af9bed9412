// Which sanitizer a test program is built with: GCC and clang announce them in different ways.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QUOR_ADDRESS_SANITIZER 1
#endif
#if defined(__SANITIZE_THREAD__)
#define QUOR_THREAD_SANITIZER 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOR_ADDRESS_SANITIZER 1
#endif
#if __has_feature(thread_sanitizer)
#define QUOR_THREAD_SANITIZER 1
#endif
#endif
