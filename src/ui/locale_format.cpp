#include "ui/locale_format.h"

#include <QRegularExpression>

namespace nongli {
namespace {

bool IsFieldLetter(QChar c) { return c == u'y' || c == u'M' || c == u'd'; }

// Quoted text of a Qt format from the quote at `at`, with '' read as a quote character;
// `at` ends after the closing quote.
QString QuotedText(const QString& format, qsizetype& at) {
  QString text;
  qsizetype j = at + 1;
  for (; j < format.size(); ++j) {
    if (format[j] != u'\'') {
      text += format[j];
    } else if (j + 1 < format.size() && format[j + 1] == u'\'') {
      text += u'\'';
      ++j;
    } else {
      break;
    }
  }
  at = j + 1;
  return text;
}

// The length of a weekday name's run at `at` together with the blanks and commas after it.
qsizetype WeekdayRun(const QString& format, qsizetype at, qsizetype run) {
  qsizetype j = at + run;
  while (j < format.size() && (format[j] == u',' || format[j] == u' ')) ++j;
  return j - at;
}

// The separator between the fields of the locale's short date; '/' when it has none that
// is one printable ASCII character.
char DateSeparatorOf(const QLocale& locale) {
  bool inQuote = false, afterField = false;
  for (QChar c : locale.dateFormat(QLocale::ShortFormat)) {
    if (c == u'\'') {
      inQuote = !inQuote;
    } else if (inQuote) {
      continue;
    } else if (IsFieldLetter(c)) {
      afterField = true;
    } else if (afterField) {
      // One byte only: the pattern language keeps the separator as one character.
      return c.unicode() > 0x20 && c.unicode() < 0x7F ? char(c.unicode()) : '/';
    }
  }
  return '/';
}

}  // namespace

std::string DatePatternOf(const QString& qtFormat, char separator) {
  std::string out;
  QString literal;  // text waiting to be quoted
  auto flushLiteral = [&] {
    if (!literal.isEmpty()) out += '"' + literal.toStdString() + '"';
    literal.clear();
  };
  for (qsizetype i = 0; i < qtFormat.size();) {
    const QChar c = qtFormat[i];
    if (c == u'\'') {
      literal += QuotedText(qtFormat, i);
      continue;
    }
    qsizetype run = 1;
    while (i + run < qtFormat.size() && qtFormat[i + run] == c) ++run;
    if (c == u'd' && run > 2) {
      run = WeekdayRun(qtFormat, i, run);  // a weekday name has no place in our patterns
    } else if (IsFieldLetter(c)) {
      flushLiteral();
      if (c == u'y') out += run >= 3 ? "yyyy" : "yy";
      if (c == u'M') out += run >= 3 ? "mmmm" : std::string(size_t(run), 'm');
      if (c == u'd') out += std::string(size_t(run), 'd');
    } else if (c.unicode() == uchar(separator)) {
      flushLiteral();
      out += std::string(size_t(run), '/');
    } else {
      literal += QString(run, c);
    }
    i += run;
  }
  flushLiteral();
  // A weekday at the end leaves its separator behind ("d MMMM yyyy, dddd").
  while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
  return out;
}

namespace {

// The C locale names no language.
bool WritesIsoDates(const QLocale& locale) { return locale.language() == QLocale::C; }

}  // namespace

Language LanguageOf(const QLocale& locale) {
  if (locale.language() != QLocale::Chinese) return {};
  const QLocale::Territory territory = locale.territory();
  if (territory == QLocale::HongKong || territory == QLocale::Macao) return {Script::Traditional, TraditionalStandard::HongKong};
  if (territory == QLocale::Taiwan) return {Script::Traditional, TraditionalStandard::Taiwan};
  return {};
}

QLocale LocaleOfScript(const Names& names) {
  if (names.script() == Script::English) return QLocale(QLocale::English, QLocale::UnitedStates);
  if (names.script() != Script::Traditional) return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
  return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript,
                 names.standard() == TraditionalStandard::HongKong ? QLocale::HongKong : QLocale::Taiwan);
}

DateFormat DateFormatOf(const QLocale& locale, const Names& names) {
  DateFormat format = IsoDateFormat();
  if (!WritesIsoDates(locale)) {
    format.Separator = DateSeparatorOf(locale);
    format.ShortPattern = DatePatternOf(locale.dateFormat(QLocale::ShortFormat), format.Separator);
    // Four digits for the year: 2/10/24 could be any century, and the grid holds them all.
    if (format.ShortPattern.find("yyyy") == std::string::npos) {
      if (const size_t yy = format.ShortPattern.find("yy"); yy != std::string::npos) format.ShortPattern.replace(yy, 2, "yyyy");
    }
  }
  for (unsigned m = 1; m <= 12; ++m) format.MonthNames[m - 1] = names.GregorianMonth(std::chrono::month(m));
  return format;
}

QString PickerFormatOf(const QLocale& locale) {
  if (WritesIsoDates(locale)) return QStringLiteral("yyyy-MM-dd");
  QString format = locale.dateFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("[ ,]*dddd[ ,]*$")));
  format.remove(QRegularExpression(QStringLiteral("^dddd[ ,]*")));
  return format;
}

}  // namespace nongli
