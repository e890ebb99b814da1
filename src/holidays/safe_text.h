// Text read from a user's file, checked before it is kept and made safe before a message
// quotes it: the engine's own rule, as the view layer has its own for the programs' messages.
// Pure; safe on any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nongli::inline v2 {

// Whether `text` is UTF-8 without control characters (C0 but the tab, DEL, C1): what a field of
// a notice may hold, since the programs print those fields as they are.
bool IsPlainText(std::string_view text);

// `text` with every control character (the tab too), and every byte that is no UTF-8, written
// as \xHH: safe to print on a terminal, as the programs quote input in their own messages.
std::string Printable(std::string_view text);

// At most `bytes` bytes of `text`, cut before a character that would not fit, then "…" when
// something was cut.
std::string Clipped(std::string_view text, size_t bytes);

}  // namespace nongli::inline v2
