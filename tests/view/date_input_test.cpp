// Dates read back through the DateFormat that wrote them: every day of a few years in the
// patterns locales give, and what such a format cannot read.
#include "view/date_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nongli/names.h>

#include "view/date_format.h"

namespace nongli {
namespace {

DateFormat Format(char separator, std::string pattern, Script script = Script::English) {
  DateFormat format;
  format.Separator = separator;
  format.ShortPattern = std::move(pattern);
  const Names names(script);
  for (unsigned m = 1; m <= 12; ++m) format.MonthNames[m - 1] = names.GregorianMonth(std::chrono::month(m));
  return format;
}

// The patterns of en_US, de_DE, zh_CN, ISO 8601 (the C locale), and long ones with names and
// quoted text, as DateFormatOf makes them.
std::vector<DateFormat> LocalePatterns() {
  return {Format('/', "m/d/yyyy"),         Format('.', "dd.mm.yyyy"),
          Format('/', "yyyy/m/d"),         IsoDateFormat(),
          Format('/', "d mmmm yyyy"),      Format('/', "yyyy\"年\"m\"月\"d\"日\""),
          Format('-', "mmmm d, yyyy"),     Format('/', "yyyy'年'mmmmd'日'", Script::Simplified)};
}

TEST(ShortDateInput, EveryDayReadsBackInTheFormatThatWroteIt) {
  for (const DateFormat& format : LocalePatterns()) {
    for (const int year : {1, 1600, 2024, 2026, 9999}) {
      for (GregorianDate date = MakeDate(year, 1, 1); YearOf(date) == year;
           date = GregorianDate{std::chrono::sys_days{date} + std::chrono::days{1}}) {
        const std::string text = ShortDateText(date, format);
        GregorianDate read;
        ASSERT_TRUE(ParseShortDate(text, format, read)) << text << " in " << format.ShortPattern;
        ASSERT_EQ(read, date) << text << " in " << format.ShortPattern;
      }
    }
  }
}

TEST(ShortDateInput, BlanksAroundAreFine) {
  GregorianDate read;
  ASSERT_TRUE(ParseShortDate(" 2/17/2026\t", Format('/', "m/d/yyyy"), read));
  EXPECT_EQ(read, MakeDate(2026, 2, 17));
}

TEST(ShortDateInput, RefusesWhatTheFormatDoesNotWrite) {
  const struct {
    const char* Text;
    DateFormat Format;
  } cases[] = {
      {"2/17/26", Format('/', "m/d/yy")},             // two digits do not tell the century
      {"2/17/2026", Format('/', "m/d/yy")},
      {"2-17-2026", Format('/', "m/d/yyyy")},          // another separator
      {"2/17/2026 x", Format('/', "m/d/yyyy")},        // more than the date
      {"2/17", Format('/', "m/d/yyyy")},
      {"2/30/2026", Format('/', "m/d/yyyy")},          // no such day
      {"13/1/2026", Format('/', "m/d/yyyy")},
      {"1/1/0000", Format('/', "m/d/yyyy")},           // no year 0 in the grid's years
      {"17.02.2026", Format('/', "m/d/yyyy")},
      {"17 Febuary 2026", Format('/', "d mmmm yyyy")}, // no such name
      {"2026-02-17", Format('/', "yyyy\"年\"m\"月\"d\"日\"")},
      {"", Format('/', "m/d/yyyy")},
  };
  for (const auto& c : cases) {
    GregorianDate read;
    EXPECT_FALSE(ParseShortDate(c.Text, c.Format, read)) << c.Text << " in " << c.Format.ShortPattern;
  }
}

}  // namespace
}  // namespace nongli
