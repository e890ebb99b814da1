// --help, in English or in Chinese, and --version.
#include "cli/commands.h"

namespace nongli::cli {

const char* UsageLine() {
  return "usage: nongli [MONTH YEAR | YYYY-MM | YEAR | MONTH-NAME] [-d DATE] [-1|-3|-n N] [-A N] [-B N] [-y] [-m|-s]\n"
         "       nongli convert [--lunar] [DATE... | -]    nongli info [DATE [HH:MM]]    nongli terms [YEAR]\n"
         "       nongli next MONTH-DAY    nongli festivals [YEAR]    nongli ics [YEAR | FROM..TO]\n"
         "       nongli holidays [YEAR]    nongli workday DATE [+N|-N]    nongli workdays FROM TO";
}

namespace {

constexpr const char* EnglishHelp =
    "The Chinese lunar calendar, computed from the Sun and the Moon for UTC+8.\n"
    "\n"
    "Month views (the years 1 to 9999), as cal shows them:\n"
    "  nongli                  this month, today marked\n"
    "  nongli 2 2024           February 2024; also: nongli 2024-02, nongli feb 2024, nongli 二月 2024\n"
    "  nongli february         February of this year\n"
    "  nongli 2024             the twelve months of 2024 (also: -y)\n"
    "  nongli -d 2024-02-10    the month of that day, and what the info panel says of it\n"
    "  -1, -3                  one month; the months before and after too\n"
    "  -n N, -A N, -B N        N months from the month; N months after; N months before\n"
    "  -y, --year              the whole year of the month or date given\n"
    "  -m, --monday            weeks start on Monday; -s, --sunday: on Sunday (default: the locale's)\n"
    "\n"
    "Commands (dates Y-M-D from -4712 to 9999, -1 is 1 BC, Julian before 1582-10-15;\n"
    "also today, tomorrow and yesterday):\n"
    "  convert [DATE...]       the lunar date of each date (without one: today)\n"
    "  convert -               read one date per line, write DATE<TAB>LUNAR DATE\n"
    "  convert --lunar LUNAR...  the date of each lunar date: 2025-8-15, 2025-L6-1 (leap month),\n"
    "                          2025-八月十五, 2025-闰六月初一; with - read them line by line\n"
    "  info [DATE [HH:MM]]     date, lunar date, star sign, cyclic year, festival, and the\n"
    "                          four pillars (八字) of the day, with the hour's from HH:MM (UTC+8)\n"
    "  terms [YEAR]            the solar terms and lunar month starts of a year\n"
    "  next MONTH-DAY          the next days of a lunar anniversary: 8-15, L4-10, 三月初八\n"
    "  festivals [YEAR]        the year's festivals and solar terms in date order\n"
    "  ics [YEAR | FROM..TO]   an iCalendar file of festivals and solar terms\n"
    "  holidays [YEAR]         the year's public holidays: days off (休) and make-up workdays (班),\n"
    "                          as the State Council's notice arranges them\n"
    "  workday DATE [+N|-N]    whether DATE is a workday; with +N or -N, the N-th workday after or\n"
    "                          before it\n"
    "  workdays FROM TO        the number of workdays from FROM to TO, both included\n"
    "\n"
    "Month views mark days off 休 and make-up workdays 班. Arrangements are known for 2007-2026;\n"
    "add later years in ~/.local/share/nongli/holidays/*.txt (see man nongli).\n"
    "\n"
    "Options:\n"
    "      --json              JSON (one object per line for convert), always UTF-8\n"
    "      --lang=LANG         zh-Hans, zh-Hant or en (default: from the locale)\n"
    "      --color[=WHEN]      auto (default), always or never; NO_COLOR and TERM=dumb are honoured\n"
    "      --encoding=ENC      utf-8, gb18030, gbk, gb2312 or big5 (default: the locale's charset)\n"
    "      --raw               terms: the table's own bytes (GB2312, CR LF)\n"
    "      --midnight          info: the day of the four pillars begins at midnight, not at 23:00\n"
    "      --from=DATE, --count=N  next: from DATE (default today), N days (default 5)\n"
    "      --festivals, --terms, --lunar-days, --holidays, --anniversary NAME=MONTH-DAY\n"
    "                          ics: what to export (default: festivals and terms), every\n"
    "                          kind all-day on its date in China; --anniversary up to\n"
    "                          10000 times, on top of the default\n"
    "      --timed-terms       ics: solar terms as timed events, in UTC\n"
    "  -h, --help              this help\n"
    "  -V, --version           the version\n"
    "\n"
    "Anniversaries: day 30 of a month that has 29 days falls on its 29th, and a day of a leap\n"
    "month falls in the ordinary month of that number in years without that leap month.\n"
    "\n"
    "Exit status: 0 success, 1 failure (also a bad line in convert -), 2 bad usage or date.\n";

constexpr const char* ChineseHelp =
    "中国农历（阴阳历），按太阳与月亮的位置推算，用北京时间（UTC+8）。\n"
    "\n"
    "月历（公元1年至9999年），用法同 cal：\n"
    "  nongli                  本月，标出今天\n"
    "  nongli 2 2024           2024年2月；亦可写 nongli 2024-02、nongli feb 2024、nongli 二月 2024\n"
    "  nongli 二月             今年二月\n"
    "  nongli 2024             2024年全年十二个月（亦可用 -y）\n"
    "  nongli -d 2024-02-10    该日所在的月份，及该日的信息\n"
    "  -1、-3                  一个月；连同前后各一个月\n"
    "  -n N、-A N、-B N        自该月起N个月；其后N个月；其前N个月\n"
    "  -y, --year              所给月份或日期所在的全年\n"
    "  -m, --monday            每周从星期一开始；-s, --sunday：从星期日开始（默认随区域设置）\n"
    "\n"
    "命令（日期写作 年-月-日，-4712至9999年，-1年即公元前1年，1582-10-15以前为儒略历；\n"
    "亦可用 today、tomorrow、yesterday）：\n"
    "  convert [日期...]       各日期的农历（不给日期即今天）\n"
    "  convert -               逐行读入日期，输出 日期<TAB>农历\n"
    "  convert --lunar 农历... 农历日期对应的公历日期：2025-8-15、2025-L6-1（闰月）、\n"
    "                          2025-八月十五、2025-闰六月初一；用 - 逐行读入\n"
    "  info [日期 [时:分]]     日期、农历、星座、干支纪年、节日，以及当日八字；\n"
    "                          给出时刻（北京时间）则含时柱\n"
    "  terms [年]              一年的二十四节气与农历各月的起始\n"
    "  next 月-日              农历纪念日的下几个公历日期：8-15、L4-10、三月初八\n"
    "  festivals [年]          全年节日与节气，按日期排列\n"
    "  ics [年 | 起..止]       节日与节气的 iCalendar 日历文件\n"
    "  holidays [年]           全年节假日安排：放假（休）与调休上班（班），依国务院办公厅通知\n"
    "  workday 日期 [+N|-N]    该日是否工作日；给出 +N 或 -N，则为其后或其前第N个工作日\n"
    "  workdays 起 止          自起日至止日（含首尾）的工作日天数\n"
    "\n"
    "月历中放假日标“休”，调休上班日标“班”。已知2007至2026年的安排；以后的年份可写入\n"
    "~/.local/share/nongli/holidays/*.txt（见 man nongli）。\n"
    "\n"
    "选项：\n"
    "      --json              以 JSON 输出（convert 每行一个对象），总用 UTF-8\n"
    "      --lang=语言         zh-Hans、zh-Hant 或 en（默认随区域设置）\n"
    "      --color[=时机]      auto（默认）、always 或 never；遵从 NO_COLOR 与 TERM=dumb\n"
    "      --encoding=编码     utf-8、gb18030、gbk、gb2312 或 big5（默认随区域设置的字符集）\n"
    "      --raw               terms：节气表原样的字节（GB2312，CR LF）\n"
    "      --midnight          info：八字之日始于午夜，而非23时\n"
    "      --from=日期、--count=N  next：自该日起（默认今天），共N个（默认5个）\n"
    "      --festivals、--terms、--lunar-days、--holidays、--anniversary 名称=月-日\n"
    "                          ics：导出的内容（默认节日与节气），均为北京日期的全天事件；\n"
    "                          --anniversary 至多10000个，加在默认内容之上\n"
    "      --timed-terms       ics：节气为定时事件，以UTC时间写出\n"
    "  -h, --help              本说明\n"
    "  -V, --version           版本\n"
    "\n"
    "纪念日：逢三十而该月只有二十九天，则记在廿九；闰月的日子，遇当年无此闰月，则记在同名的\n"
    "平月。\n"
    "\n"
    "退出状态：0 成功；1 失败（含 convert - 中有错误的行）；2 用法或日期有误。\n";

}  // namespace

void WriteHelp(bool chinese, Output& out) {
  out.Raw(std::string(UsageLine()) + "\n\n");
  out.Text(chinese ? ChineseHelp : EnglishHelp);
}

void WriteVersion(Output& out) { out.Raw("nongli " NONGLI_VERSION "\n"); }

}  // namespace nongli::cli
