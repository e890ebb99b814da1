// Settings the two windows share: the dialog frame, the classic light colours, the button-face
// background and the text colour of the toolkit's controls.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace nongli {

// A fixed-size dialog frame with a title and a close button only.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                    Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The classic Windows button face the dialogs were drawn on.
inline constexpr QRgb ButtonFace = qRgb(240, 240, 240);

// The light colours the windows are drawn in, every role of every colour group set: dark text
// on white boxes and light grey buttons, whatever colours the desktop's theme prefers.
QPalette ClassicPalette();

// Gives a window the classic palette with its background in the colour, which the controls
// on it inherit as their window colour.
void SetClassicLook(QWidget* window, QColor background);

// The font of a button, edit box or picker, and the colour of its text.
void SetFontAndColor(QWidget* widget, const QFont& font, QColor color);

}  // namespace nongli
