// What the month grid shows for a date: both cells of each of the 37 positions, the
// header and watermark numbers, the info panel and the festival line. The window and
// the terminal program both draw from this one model.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rtl/datetime.h"

namespace nongli {

// Colour numbers: blue * 65536 + green * 256 + red.
inline constexpr uint32_t ColorBlack = 0;
inline constexpr uint32_t ColorRed = 255;
inline constexpr uint32_t ColorLunarText = 16384;  // dark green of plain lunar days
inline constexpr uint32_t ColorFestival = 33023;   // Gregorian festival, orange
inline constexpr uint32_t ColorReport = 16733011;  // solar term or lunar month start
inline constexpr uint32_t ColorFuchsia = 16711935; // 除夕, 春节 and the lunar festivals

inline constexpr int GridPositions = 37;

struct MonthCell {
  bool Visible = false;
  int32_t Day = 0;          // the Tag of both cells; 0 when the position holds no day
  std::string DayText;      // day number in decimal
  std::string LunarText;    // GB2312
  uint32_t DayColor = ColorBlack;
  uint32_t LunarColor = ColorLunarText;
};

struct MonthView {
  int32_t Year = 0, Month = 0, Day = 0;   // the date shown and selected
  std::string YearText;                   // Label20 and Label15
  std::string MonthText;                  // Label17 and Label16
  std::string SelectedDateText;           // lbl1: 选定日期为： + short date
  std::string LunarDateText;              // lbl2
  std::string ZodiacText;                 // Label40
  std::optional<std::string> StarSignText;  // Label39, set when the selected day was drawn
  std::array<MonthCell, GridPositions + 1> Cells;  // positions 1..37; entry 0 unused
  int32_t FirstPosition = 0;              // position of day 1
  int32_t DaysInMonth = 0;
  int32_t SelectedPosition = 0;           // 0 when the selected day was not drawn
  bool Complete = false;                  // false when an error cut the day loop short
  std::optional<std::string> Festival;    // Label37; unset when the day loop was cut short
};

// Errors before the day loop propagate; an error inside it leaves the remaining days
// hidden, Complete false and Festival unset.
MonthView BuildMonthView(TDateTime date);

}  // namespace nongli
