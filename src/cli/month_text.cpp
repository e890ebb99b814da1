#include "cli/month_text.h"

#include <algorithm>
#include <string_view>

#include "view/cell_names.h"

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

// 休 in bold red as phone calendars mark a day off, 班 in bold blue.
// A day off in red, a statutory one too: both are days off; a make-up workday in blue.
const char* EscapeFor(DayKind kind) { return kind == DayKind::MakeUpWorkday ? "1;34" : "1;31"; }

class StyledLine {
 public:
  explicit StyledLine(bool color) : color_(color) {}

  void Add(std::string_view text, const char* escape = nullptr) {
    const bool styled = color_ && escape != nullptr && !text.empty();
    if (styled) text_ += std::string("\x1b[") + escape + "m";
    text_.append(text);
    if (styled) text_ += "\x1b[0m";
    width_ += view::DisplayWidth(text);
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

std::string Centered(const std::string& text, int width) {
  const int left = std::max(0, (width - view::DisplayWidth(text)) / 2);
  return std::string(static_cast<size_t>(left), ' ') + text;
}

TextBlock RenderMonth(const MonthView& view, const std::string& title, const MonthStyle& style,
                      const CalendarTexts& texts) {
  TextBlock block;
  block.Width = MonthBlockWidth;
  block.Lines.push_back(Centered(title, MonthBlockWidth));

  // Columns from Sunday, or from Monday; the weekday of column c.
  const auto weekdayOf = [&](int column) { return style.MondayFirst ? (column + 1) % 7 : column; };
  StyledLine header(style.Color);
  for (int column = 0; column < 7; ++column) {
    const int weekday = weekdayOf(column);
    const std::string heading = WeekdayHeading(std::chrono::weekday(static_cast<unsigned>(weekday)), texts.Name());
    header.PadTo(column * (CellWidth + 1) + (CellWidth - view::DisplayWidth(heading)) / 2);
    header.Add(heading, weekday == 0 || weekday == 6 ? EscapeFor(ColorRed) : nullptr);
  }
  block.Lines.push_back(header.Take());

  // The column of day 1: its weekday (FirstPosition counts from Sunday), moved for Monday first.
  const int offset = (view.FirstPosition - 1 + (style.MondayFirst ? 6 : 0)) % 7;
  const int rows = (offset + view.DaysInMonth + 6) / 7;
  for (int row = 0; row < rows; ++row) {
    StyledLine numbers(style.Color), lunar(style.Color);
    for (int column = 0; column < 7; ++column) {
      const int day = row * 7 + column - offset + 1;
      if (day < 1 || day > view.DaysInMonth) continue;
      const MonthCell& cell = view.CellOfDay(day);
      if (!cell.Visible) continue;
      const int left = column * (CellWidth + 1);
      const bool selected = style.HighlightSelected && day == view.Day;
      numbers.PadTo(left + NumberWidth - view::DisplayWidth(cell.DayText));
      numbers.Add(cell.DayText, selected ? (cell.DayColor == ColorRed ? "7;31" : "7") : EscapeFor(cell.DayColor));
      // 休 or 班 in the two columns after the number: a character, readable without colour too.
      if (cell.Holiday && cell.Holiday->Kind != DayKind::Ordinary) {
        numbers.Add(texts.DayMark(cell.Holiday->Kind), EscapeFor(cell.Holiday->Kind));
      }
      const std::string text = texts.CellText(cell);
      lunar.PadTo(left + std::max(0, (CellWidth - view::DisplayWidth(text)) / 2));
      lunar.Add(text, EscapeFor(cell.LunarColor));
    }
    block.Lines.push_back(numbers.Take());
    block.Lines.push_back(lunar.Take());
  }
  for (const std::string& line : texts.Legend(view, MonthBlockWidth)) block.Lines.push_back(line);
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
          visible += view::DisplayWidth(std::string_view(part).substr(at, end - at));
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
