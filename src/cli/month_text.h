// A month model laid out for a terminal: a title, the weekday row and two lines per week,
// day numbers above their lunar texts. Texts are GB2312, whose bytes per character equal
// the columns a terminal gives it, so widths are counted in bytes.
#pragma once

#include <string>
#include <vector>

#include "lunar/month_view.h"

namespace nongli::cli {

struct TextBlock {
  std::vector<std::string> Lines;  // GB2312, with colour escapes when asked for
  int Width = 0;                   // columns of the widest line
};

struct MonthStyle {
  bool Color = false;
  bool HighlightSelected = false;  // mark the selected day (today, or the day asked for)
};

inline constexpr int MonthBlockWidth = 7 * 6 + 6;

// title: GB2312, centred above the grid.
TextBlock RenderMonth(const MonthView& view, const std::string& title, const MonthStyle& style);

// Blocks side by side, gap columns apart, each padded to the tallest; trailing blanks cut.
std::vector<std::string> JoinBlocks(const std::vector<TextBlock>& blocks, int gap);

// Centres a GB2312 text in the given width (left-heavy when uneven).
std::string Centered(const std::string& text, int width);

}  // namespace nongli::cli
