// An empty picture area: draws nothing, but takes the mouse where it lies on top.
#pragma once

#include "ui/component.h"

namespace nongli {

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner) : TGraphicControl(owner) {}

 protected:
  void Paint(QPainter&) override {}
};

}  // namespace nongli
