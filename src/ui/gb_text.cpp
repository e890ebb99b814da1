#include "ui/gb_text.h"

#include "rtl/encoding.h"

namespace nongli {

namespace {
bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}
}  // namespace

QString GbToQString(std::string_view gb) {
  // Digits and Latin names are the common case; they need no iconv round.
  if (IsAscii(gb)) return QString::fromLatin1(gb.data(), qsizetype(gb.size()));
  return QString::fromStdString(GbToUtf8(gb));
}

std::string QStringToGb(const QString& text) { return Utf8ToGb(text.toStdString()); }

}  // namespace nongli
