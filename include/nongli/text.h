// Text as the library takes it: UTF-8, checked before it is read. A function that takes text
// returns InvalidText for bytes that are no UTF-8.
// Pure functions; safe on any thread.
#pragma once

#include <cstddef>
#include <string_view>

#include "nongli/export.h"

namespace nongli::inline v2 {

// The length of the UTF-8 sequence at the start of text, or 0 when it is none (empty, a stray
// continuation byte, an overlong form, a surrogate, a code point beyond U+10FFFF, or cut short).
NONGLI_API std::size_t Utf8SequenceLength(std::string_view text);

// Whether the whole text is UTF-8.
NONGLI_API bool IsUtf8(std::string_view text);

}  // namespace nongli::inline v2
