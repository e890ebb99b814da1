// What the terminal around us allows: colour, width, and the charset of the user's locale.
#pragma once

#include <optional>
#include <string>

#include "cli/output.h"

namespace nongli::cli {

enum class ColorMode { Auto, Always, Never };

// Auto: only on a terminal, and not with NO_COLOR set or TERM unset or "dumb".
bool UseColor(ColorMode mode);

// Whether the weeks of the locale's calendar (LC_TIME) start on Monday. Call after setlocale.
bool LocaleWeekStartsOnMonday();

// Columns of the terminal on standard output; COLUMNS or 80 when it is no terminal.
int TerminalColumns();

// GB2312 when the locale's charset is GB2312, GBK or GB18030, else UTF-8. Call after setlocale.
TextEncoding LocaleEncoding();

// "gb2312", "gbk", "gb18030", "utf-8", "utf8" in any case; nullopt for anything else.
std::optional<TextEncoding> EncodingNamed(const std::string& name);

}  // namespace nongli::cli
