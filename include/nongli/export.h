// NONGLI_API marks what the shared library exports; everything else in it is hidden. Every
// header includes this one, so that a program built in an older language mode is told why at
// its first include rather than by errors deep in <chrono>.
#pragma once

#if __cplusplus < 202002L
#error "nongli needs C++20 or later: build with -std=c++20 (or newer), or link CMake's target nongli::nongli"
#endif

#if defined(NONGLI_BUILDING_LIBRARY)
#define NONGLI_API __attribute__((visibility("default")))
#else
#define NONGLI_API
#endif
