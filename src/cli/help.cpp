// --help and --version.
#include "cli/commands.h"

namespace nongli::cli {

const char* UsageLine() {
  return "usage: nongli [MONTH YEAR | YYYY-MM | YEAR] [-d DATE] [--json]\n"
         "       nongli convert DATE... | -    nongli info DATE [--json]    nongli terms [YEAR] [--raw]";
}

void WriteHelp(Output& out) {
  out.Raw(std::string(UsageLine()) + "\n\n" +
          "The Chinese lunar calendar, computed from the Sun and the Moon for UTC+8.\n"
          "\n"
          "Views (the month grid covers the years 1 to 9999):\n"
          "  nongli                this month, today marked\n"
          "  nongli 2 2024         February 2024; also: nongli 2024-02\n"
          "  nongli 2024           the twelve months of 2024\n"
          "  nongli -d 2024-02-10  the month of that day, and what the info panel says of it\n"
          "\n"
          "Commands (dates Y-M-D from -4712 to 9999; -1 is 1 BC; Julian before 1582-10-15):\n"
          "  convert DATE...       the lunar date of each date, one per line\n"
          "  convert -             read one date per line, write DATE<TAB>LUNAR DATE\n"
          "  info DATE             date, lunar date, star sign, cyclic year, festival\n"
          "  terms [YEAR]          the solar terms and lunar month starts of a year\n"
          "\n"
          "Options:\n"
          "  -d, --date=DATE       select DATE in the month view\n"
          "      --json            month views and info as JSON (always UTF-8)\n"
          "      --raw             terms: the report as built (GB2312, CR LF)\n"
          "      --color[=WHEN]    auto (default), always or never; NO_COLOR and TERM=dumb are honoured\n"
          "      --encoding=ENC    utf-8 or gb2312; default from the locale's charset\n"
          "  -h, --help            this help\n"
          "  -V, --version         the version\n"
          "\n"
          "Exit status: 0 success, 1 failure (also a bad line in convert -), 2 bad usage or date.\n");
}

void WriteVersion(Output& out) { out.Raw("nongli " NONGLI_VERSION "\n"); }

}  // namespace nongli::cli
