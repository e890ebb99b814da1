// Settings the two windows share: the dialog frame, the button-face background and the
// text colour of the toolkit's controls.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace nongli {

// A fixed-size dialog frame with a title and a close button only.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                    Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The classic Windows button face the dialogs were drawn on.
inline constexpr QRgb ButtonFace = qRgb(240, 240, 240);

// Fills the widget with the colour, which its children inherit as their window colour.
void SetBackground(QWidget* widget, QColor color);

// The font of a button, edit box or picker, and the colour of its text.
void SetFontAndColor(QWidget* widget, const QFont& font, QColor color);

}  // namespace nongli
