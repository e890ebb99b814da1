// One text painted in its rectangle with a font, a colour and an alignment, on a background
// unless it has none, optionally sized to its text. It takes the mouse wherever it lies on
// top, so that overlapping parts of the window hand a press to the topmost one only.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

namespace nongli {

class TextLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TextLabel(QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  // Lines are separated by '\n'.
  void setText(const QString& text);

  QColor textColor() const { return textColor_; }
  void setTextColor(QColor color);

  // Without a background the parts below show through around the text.
  void setBackground(std::optional<QColor> color);

  void setAlignment(Qt::Alignment alignment);

  // Width and height follow the text and the font; the top left corner stays.
  void setFitToText(bool fit);

 signals:
  // Any button pressed on the label.
  void pressed(Qt::MouseButton button);
  // The left button pressed and released on the label.
  void clicked();
  // The right button released on the label, at this point of the screen.
  void menuRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void fitToText();

  QString text_;
  QColor textColor_ = Qt::black;
  std::optional<QColor> background_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  bool fit_ = false;
  bool leftPressed_ = false;
};

}  // namespace nongli
