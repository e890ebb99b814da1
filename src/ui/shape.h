// A filled rectangle with a one-pixel outline.
#pragma once

#include "ui/colors.h"
#include "ui/component.h"

namespace nongli {

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner) : TGraphicControl(owner) {}

  TColor BrushColor() const { return brush_; }
  TColor PenColor() const { return pen_; }
  void SetBrushColor(TColor c);
  void SetPenColor(TColor c);

 protected:
  void Paint(QPainter& painter) override;

 private:
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
};

}  // namespace nongli
