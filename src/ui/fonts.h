// The faces the window layout is drawn in, each with the installed faces that stand in for it
// where the Windows face itself is missing.
#pragma once

#include <QFont>

namespace nongli {

enum class Face {
  Dialog,      // the windows' default face, MS Sans Serif
  Song,        // 宋体, the Chinese serif face
  ArialBlack,  // the heavy face of the numbers
  Arial,
};

// The face at a character height in pixels.
QFont MakeFont(Face face, int pixelSize, bool bold = false);

}  // namespace nongli
