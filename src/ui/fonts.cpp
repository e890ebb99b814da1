#include "ui/fonts.h"

#include <QStringList>

namespace nongli {
namespace {

// The Windows face first, then the stand-ins in order of preference.
QStringList FamiliesOf(Face face) {
  switch (face) {
    case Face::Song:
      // Song or Ming faces first, then any face with Chinese glyphs at all.
      return {QString::fromUtf8("宋体"), "AR PL UMing CN",      "AR PL UMing TW",     "AR PL SungtiL GB",
              "Noto Serif CJK SC",       "WenQuanYi Micro Hei", "Droid Sans Fallback"};
    case Face::ArialBlack:
      return {"Arial Black", "DejaVu Sans", "Liberation Sans", "Nimbus Sans", "FreeSans", "WenQuanYi Micro Hei"};
    case Face::Arial:
      return {"Arial", "Liberation Sans", "Nimbus Sans", "DejaVu Sans", "WenQuanYi Micro Hei"};
    case Face::Dialog:
      break;
  }
  // The dialog face also carries Chinese captions (今天, 转换): a sans with Chinese glyphs first.
  return {"MS Sans Serif", "WenQuanYi Micro Hei", "DejaVu Sans", "Liberation Sans", "Nimbus Sans"};
}

}  // namespace

QFont MakeFont(Face face, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(FamiliesOf(face));
  font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  // Arial Black is a face of its own weight; its stand-ins need the weight asked for.
  if (face == Face::ArialBlack)
    font.setWeight(QFont::Black);
  else
    font.setBold(bold);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

}  // namespace nongli
