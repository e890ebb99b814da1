#include "ui/font.h"

#include <QStringList>

#include "ui/gb_text.h"

namespace nongli {

QFont ToQFont(const TFont& font) {
  QFont f;
  const QString family = GbToQString(font.Name);
  f.setFamilies({family});
  f.setPixelSize(font.Height > 0 ? font.Height : 1);
  // Arial Black is a face of its own weight; its stand-ins need the weight asked for.
  if (family == QLatin1String("Arial Black"))
    f.setWeight(QFont::Black);
  else
    f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  return f;
}

void InstallFontSubstitutes() {
  // Song/Ming first for the Chinese serif face, then any CJK face at all.
  const QStringList song = {"AR PL UMing CN", "AR PL UMing TW", "AR PL SungtiL GB", "Noto Serif CJK SC",
                            "WenQuanYi Micro Hei", "Droid Sans Fallback"};
  const QStringList heavy = {"DejaVu Sans", "Liberation Sans", "Nimbus Sans", "FreeSans", "WenQuanYi Micro Hei"};
  // The dialog face also carries Chinese captions (今天, 转换), so a sans with CJK glyphs comes first.
  const QStringList plain = {"WenQuanYi Micro Hei", "DejaVu Sans", "Liberation Sans", "Nimbus Sans"};
  const QStringList arial = {"Liberation Sans", "Nimbus Sans", "DejaVu Sans", "WenQuanYi Micro Hei"};
  QFont::insertSubstitutions(QString::fromUtf8("宋体"), song);
  QFont::insertSubstitutions("SimSun", song);
  QFont::insertSubstitutions("Arial Black", heavy);
  QFont::insertSubstitutions("MS Sans Serif", plain);
  QFont::insertSubstitutions("Arial", arial);
}

}  // namespace nongli
