#include "ui/locale.h"

#include "rtl/format.h"
#include "ui/gb_text.h"

namespace nongli {

namespace {

bool IsFieldLetter(QChar c) { return c == 'y' || c == 'M' || c == 'd'; }

}  // namespace

char DateSeparatorOf(const QLocale& locale) {
  const QString f = locale.dateFormat(QLocale::ShortFormat);
  bool inQuote = false;
  bool afterField = false;
  for (QChar c : f) {
    if (c == '\'') {
      inQuote = !inQuote;
      continue;
    }
    if (inQuote) continue;
    if (IsFieldLetter(c)) {
      afterField = true;
    } else if (afterField) {
      // A one-byte separator only: the engine keeps it as one character.
      if (c.unicode() > 0x20 && c.unicode() < 0x7F) return char(c.unicode());
      return '/';
    }
  }
  return '/';
}

std::string ToDatePattern(const QString& qtFormat, char separator) {
  std::string out;
  std::string literal;  // GB2312 text waiting to be quoted
  auto flushLiteral = [&] {
    if (literal.empty()) return;
    out += '"' + literal + '"';
    literal.clear();
  };
  const qsizetype n = qtFormat.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = qtFormat[i];
    if (c == '\'') {
      // Quoted Qt text; '' is a quote character.
      qsizetype j = i + 1;
      QString text;
      while (j < n) {
        if (qtFormat[j] == '\'') {
          if (j + 1 < n && qtFormat[j + 1] == '\'') {
            text += '\'';
            j += 2;
            continue;
          }
          break;
        }
        text += qtFormat[j++];
      }
      literal += QStringToGb(text);
      i = j + 1;
      continue;
    }
    qsizetype run = 1;
    while (i + run < n && qtFormat[i + run] == c) ++run;
    if (c == 'y') {
      flushLiteral();
      out += run >= 3 ? "yyyy" : "yy";
    } else if (c == 'M') {
      flushLiteral();
      out += run >= 4 ? "mmmm" : run == 3 ? "mmmm" : run == 2 ? "mm" : "m";
    } else if (c == 'd') {
      if (run <= 2) {
        flushLiteral();
        out += run == 2 ? "dd" : "d";
      } else {
        // Weekday name: not part of our patterns. Drop it with the blank or comma after it.
        qsizetype j = i + run;
        while (j < n && (qtFormat[j] == ',' || qtFormat[j] == ' ')) ++j;
        run = j - i;
      }
    } else if (c.unicode() == uchar(separator)) {
      flushLiteral();
      out += std::string(size_t(run), '/');
    } else {
      literal += QStringToGb(QString(run, c));
    }
    i += run;
  }
  flushLiteral();
  // A weekday at the end leaves its separator behind ("d MMMM yyyy, dddd").
  while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
  return out;
}

void ApplyLocale(const QLocale& locale) {
  QLocale::setDefault(locale);
  FormatSettingsRecord s;
  s.DateSeparator = DateSeparatorOf(locale);
  s.ShortDateFormat = ToDatePattern(locale.dateFormat(QLocale::ShortFormat), s.DateSeparator);
  s.LongDateFormat = ToDatePattern(locale.dateFormat(QLocale::LongFormat), s.DateSeparator);
  for (int m = 1; m <= 12; ++m) s.LongMonthNames[size_t(m - 1)] = QStringToGb(locale.monthName(m, QLocale::LongFormat));
  FormatSettings = s;
}

}  // namespace nongli
