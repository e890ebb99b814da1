// The multi-line edit box: no scroll bars, lines wrapped at its width, editable.
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "ui/component.h"

namespace nongli {

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);
  void Clear();
  // Appends a text that ends a line; CR LF pairs inside it start new lines.
  void LinesAdd(const std::string& gb);
  // The whole text, lines joined and ended by CR LF.
  std::string Text() const;
  QPlainTextEdit* Editor() const { return static_cast<QPlainTextEdit*>(Widget()); }
};

}  // namespace nongli
