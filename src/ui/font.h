// Fonts as the layout names them: a face, a character height in pixels, a style and a
// colour number; and the installed faces that stand in for Windows faces.
#pragma once

#include <QFont>
#include <string>

#include "ui/colors.h"

namespace nongli {

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

struct TFont {
  std::string Name = "MS Sans Serif";  // GB2312, e.g. the bytes of 宋体
  int Height = 11;                     // character height in pixels
  unsigned Style = 0;                  // FontStyle bits
  TColor Color = clWindowText;
};

QFont ToQFont(const TFont& font);

// Maps 宋体, Arial Black, Arial and MS Sans Serif to installed faces of the same kind.
// Call once after the application object exists.
void InstallFontSubstitutes();

}  // namespace nongli
