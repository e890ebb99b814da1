// A label: a caption of GB2312 bytes drawn in its font and colour, aligned in its
// rectangle, on its own background colour unless transparent.
#pragma once

#include <QString>
#include <string>

#include "ui/colors.h"
#include "ui/component.h"
#include "ui/font.h"

namespace nongli {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& gb);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  void SetFontColor(TColor color);
  void SetFontHeight(int height);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);

  // Sized to its text: width and height follow the caption and the font.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // The caption as shown on screen.
  const QString& DisplayText() const { return display_; }

 protected:
  void Paint(QPainter& painter) override;

 private:
  void FitToText();

  std::string caption_;
  QString display_;
  TFont font_;
  QFont qfont_;
  TColor color_ = clWhite;
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTextLayout layout_ = TTextLayout::tlTop;
  bool autoSize_ = true;
};

}  // namespace nongli
