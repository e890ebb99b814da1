// "Did you mean": the known word a mistyped one most likely stands for.
// Plain functions over their arguments; safe on any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nongli::cli {

// Edits between two words: a letter inserted, dropped, changed, or two neighbours swapped
// (the optimal-string-alignment form of the Damerau-Levenshtein distance), ignoring ASCII case.
int EditDistance(std::string_view a, std::string_view b);

// The candidate closest to typed, when it is near enough to be what was meant: one edit for
// words of up to four letters, two for longer ones. The first of equally close candidates wins.
std::optional<std::string_view> ClosestWord(std::string_view typed, std::span<const std::string_view> candidates);

}  // namespace nongli::cli
