// The user's locale turned into the date settings of the window code.
#include <gtest/gtest.h>

#include "lunar/names.h"
#include "rtl/datetime.h"
#include "rtl/format.h"
#include "ui/locale.h"

namespace nongli {
namespace {

TEST(DatePattern, QtPatternsBecomeOurPatterns) {
  const struct {
    const char* qt;
    char separator;
    const char* ours;
  } cases[] = {
      {"M/d/yy", '/', "m/d/yy"},
      {"yyyy/M/d", '/', "yyyy/m/d"},
      {"dd.MM.yy", '.', "dd/mm/yy"},
      {"yyyy-MM-dd", '-', "yyyy/mm/dd"},
      {"dddd, MMMM d, yyyy", '/', "mmmm\" \"d\", \"yyyy"},
      {"dddd d MMMM yyyy", '/', "d\" \"mmmm\" \"yyyy"},
      {"d 'de' MMMM 'de' yyyy", '/', "d\" de \"mmmm\" de \"yyyy"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToDatePattern(c.qt, c.separator), c.ours) << c.qt;
  EXPECT_EQ(ToDatePattern(QString::fromUtf8("yyyy年M月d日dddd"), '/'),
            "yyyy\"" + Gb("年") + "\"m\"" + Gb("月") + "\"d\"" + Gb("日") + "\"");
}

TEST(Locale, FillsSeparatorShortDateAndMonthNames) {
  const TDateTime date = EncodeDate(2024, 2, 10);
  const struct {
    const char* locale;
    char separator;
    std::string shortDate, february;
  } cases[] = {
      {"zh_CN", '/', "2024/2/10", Gb("二月")},
      {"en_US", '/', "2/10/24", "February"},
      {"de_DE", '.', "10.02.24", "Februar"},
  };
  for (const auto& c : cases) {
    ApplyLocale(QLocale(c.locale));
    EXPECT_EQ(FormatSettings.DateSeparator, c.separator) << c.locale;
    EXPECT_EQ(DateToStr(date), c.shortDate) << c.locale;
    EXPECT_EQ(FormatDateTime("mmmm", date), c.february) << c.locale;
  }
  ApplyLocale(QLocale("zh_CN"));
  EXPECT_EQ(FormatSettings.LongMonthNames[0], Gb("一月"));
  EXPECT_EQ(FormatSettings.LongMonthNames[11], Gb("十二月"));
}

}  // namespace
}  // namespace nongli
