// The user's locale as the window code reads it: date separator, short and long date
// formats and long month names, taken from a QLocale into FormatSettings.
#pragma once

#include <QLocale>
#include <string>

namespace nongli {

// Makes the locale Qt's default (the picker reads it) and fills FormatSettings from it.
void ApplyLocale(const QLocale& locale);

// Qt's date pattern in our pattern language: y/m/d letters, '/' for the separator,
// other text quoted; weekday names are left out.
std::string ToDatePattern(const QString& qtFormat, char separator);

// The separator between the fields of the locale's short date, '/' when it has none.
char DateSeparatorOf(const QLocale& locale);

}  // namespace nongli
