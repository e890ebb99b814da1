#include "cli/month_text.h"

#include <algorithm>
#include <string_view>


namespace nongli::cli {
namespace {

constexpr int CellWidth = 6;
constexpr int NumberWidth = 4;  // day numbers end two columns before the cell's end

// Terminal colours for the window's colour numbers. The window's black day numbers and
// dark green lunar days would vanish on a dark terminal, so they take the default and green.
const char* EscapeFor(uint32_t color) {
  switch (color) {
    case ColorRed: return "31";
    case ColorLunarText: return "32";
    case ColorFestival: return "33";
    case ColorReport: return "94";
    case ColorFuchsia: return "35";
    default: return nullptr;
  }
}

class StyledLine {
 public:
  explicit StyledLine(bool color) : color_(color) {}

  void Add(std::string_view text, const char* escape = nullptr) {
    const bool styled = color_ && escape != nullptr && !text.empty();
    if (styled) text_ += std::string("\x1b[") + escape + "m";
    text_.append(text);
    if (styled) text_ += "\x1b[0m";
    width_ += DisplayWidth(text);
  }
  void Blank(int columns) {
    if (columns > 0) Add(std::string(static_cast<size_t>(columns), ' '));
  }
  void PadTo(int column) { Blank(column - width_); }
  int Width() const { return width_; }
  std::string Take() { return std::move(text_); }

 private:
  bool color_;
  std::string text_;
  int width_ = 0;
};

std::string RightTrimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

int DisplayWidth(std::string_view utf8) {
  int columns = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ++columns;
    } else if (byte >= 0xC0) {
      columns += 2;  // the lead byte of a character beyond ASCII; continuation bytes add nothing
    }
  }
  return columns;
}

std::string Centered(const std::string& text, int width) {
  const int left = std::max(0, (width - DisplayWidth(text)) / 2);
  return std::string(static_cast<size_t>(left), ' ') + text;
}

TextBlock RenderMonth(const MonthView& view, const std::string& title, const MonthStyle& style) {
  static constexpr std::string_view weekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};
  TextBlock block;
  block.Width = MonthBlockWidth;
  block.Lines.push_back(Centered(title, MonthBlockWidth));

  StyledLine header(style.Color);
  for (int column = 0; column < 7; ++column) {
    header.PadTo(column * (CellWidth + 1) + (CellWidth - 2) / 2);
    header.Add(weekdays[column], column == 0 || column == 6 ? EscapeFor(ColorRed) : nullptr);
  }
  block.Lines.push_back(header.Take());

  const int lastPosition = std::min(GridPositions, view.FirstPosition + view.DaysInMonth - 1);
  const int rows = (lastPosition + 6) / 7;
  for (int row = 0; row < rows; ++row) {
    StyledLine numbers(style.Color), texts(style.Color);
    for (int column = 0; column < 7 && row * 7 + column < GridPositions; ++column) {
      const MonthCell& cell = view.Cells[row * 7 + column + 1];
      if (!cell.Visible) continue;
      const int left = column * (CellWidth + 1);
      const bool selected = style.HighlightSelected && row * 7 + column + 1 == view.SelectedPosition;
      numbers.PadTo(left + NumberWidth - DisplayWidth(cell.DayText));
      numbers.Add(cell.DayText, selected ? (cell.DayColor == ColorRed ? "7;31" : "7") : EscapeFor(cell.DayColor));
      texts.PadTo(left + std::max(0, (CellWidth - DisplayWidth(cell.LunarText)) / 2));
      texts.Add(cell.LunarText, EscapeFor(cell.LunarColor));
    }
    block.Lines.push_back(numbers.Take());
    block.Lines.push_back(texts.Take());
  }
  return block;
}

std::vector<std::string> JoinBlocks(const std::vector<TextBlock>& blocks, int gap) {
  size_t height = 0;
  for (const TextBlock& block : blocks) height = std::max(height, block.Lines.size());
  std::vector<std::string> lines;
  for (size_t i = 0; i < height; ++i) {
    std::string line;
    for (size_t b = 0; b < blocks.size(); ++b) {
      const std::string& part = i < blocks[b].Lines.size() ? blocks[b].Lines[i] : std::string();
      line += part;
      if (b + 1 == blocks.size()) break;
      // Escapes take no columns: pad by the visible width only.
      int visible = 0;
      for (size_t at = 0; at < part.size();) {
        if (part[at] == '\x1b') {
          at = part.find('m', at);
          if (at == std::string::npos) break;
          ++at;
        } else {
          const size_t escape = part.find('\x1b', at);
          const size_t end = escape == std::string::npos ? part.size() : escape;
          visible += DisplayWidth(std::string_view(part).substr(at, end - at));
          at = end;
        }
      }
      line.append(static_cast<size_t>(std::max(0, blocks[b].Width - visible) + gap), ' ');
    }
    lines.push_back(RightTrimmed(std::move(line)));
  }
  return lines;
}

}  // namespace nongli::cli
