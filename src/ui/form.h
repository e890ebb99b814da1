// A top-level dialog window with a fixed client area. It owns its components; closing
// it hides it and raises OnClose, showing it raises OnShow.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "ui/colors.h"
#include "ui/component.h"
#include "ui/font.h"

namespace nongli {

class FormWindow;

class TForm : public TControl {
 public:
  ~TForm() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& gb);
  void SetClientSize(int width, int height);
  // Position of the window frame on the screen.
  void SetPosition(int left, int top);
  int FormLeft() const;
  int FormTop() const;

  // Shows the window modelessly and brings it to the front.
  void Show();
  // Hides the window.
  void Close();
  bool Showing() const;

  const TFont& Font() const { return font_; }

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  TForm();
  TFont font_;  // the default font of the window's controls

 private:
  std::string caption_;
  friend class FormWindow;
};

}  // namespace nongli
