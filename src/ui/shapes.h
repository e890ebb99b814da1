// Parts of the window that paint a plain figure: a filled box with an outline and a sunken
// rule. They take no part in the mouse handling.
#pragma once

#include <QColor>
#include <QWidget>

namespace nongli {

// A rectangle filled with one colour, with a one-pixel outline along its outermost pixels.
class OutlinedBox : public QWidget {
 public:
  OutlinedBox(QColor fill, QColor outline, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_, outline_;
};

// A lowered horizontal rule along the bottom edge: a shadow line above a highlight line.
class SunkenRule : public QWidget {
 public:
  explicit SunkenRule(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nongli
