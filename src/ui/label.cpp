/*
 * Keeps the caption both as GB2312 bytes and as the QString that is drawn, and a TFont beside the
 * QFont built from it. Setters that change text or font measure again through FitToText before
 * asking for a repaint, while colour and alignment setters only repaint. Paint reads this stored
 * state, so each pair must change together.
 */
#include "ui/label.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/gb_text.h"

namespace nongli {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner), qfont_(ToQFont(font_)) {}

void TLabel::SetCaption(const std::string& gb) {
  // display_ is null until the first caption, so even an empty one gets through once and sizes the
  // label.
  if (gb == caption_ && !display_.isNull()) return;
  caption_ = gb;
  display_ = GbToQString(gb);
  display_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  FitToText();
  Invalidate();
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  qfont_ = ToQFont(font_);
  FitToText();
  Invalidate();
}

void TLabel::SetFontColor(TColor color) {
  if (font_.Color == color) return;
  font_.Color = color;
  Invalidate();
}

void TLabel::SetFontHeight(int height) {
  if (font_.Height == height) return;
  font_.Height = height;
  // Qt rejects pixel sizes below 1; font_ still keeps the height as given.
  qfont_.setPixelSize(height > 0 ? height : 1);
  FitToText();
  Invalidate();
}

void TLabel::SetColor(TColor color) {
  color_ = color;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToText();
}

void TLabel::FitToText() {
  if (!autoSize_) return;
  const QFontMetrics fm(qfont_);
  // An empty caption splits into one empty line, giving width 0 and one line's height; "a\nb" at a
  // line height of 14 gives 28.
  const QStringList lines = display_.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
  SetBounds(Left(), Top(), width, fm.height() * int(lines.size()));
}

void TLabel::Paint(QPainter& painter) {
  const QRect r(0, 0, Width(), Height());
  if (!transparent_) painter.fillRect(r, ToQColor(color_));
  int flags = 0;
  switch (alignment_) {
    case TAlignment::taLeftJustify: flags |= Qt::AlignLeft; break;
    case TAlignment::taRightJustify: flags |= Qt::AlignRight; break;
    case TAlignment::taCenter: flags |= Qt::AlignHCenter; break;
  }
  switch (layout_) {
    case TTextLayout::tlTop: flags |= Qt::AlignTop; break;
    case TTextLayout::tlCenter: flags |= Qt::AlignVCenter; break;
    case TTextLayout::tlBottom: flags |= Qt::AlignBottom; break;
  }
  painter.setFont(qfont_);
  painter.setPen(ToQColor(font_.Color));
  painter.drawText(r, flags, display_);
}

}  // namespace nongli
