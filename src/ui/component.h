// The base of every window part: components have an owner that frees them, a name and
// a Tag; controls have a parent, a position and size in pixels, visibility and mouse
// events. Graphic controls (labels, shapes, bevels, picture areas) paint themselves.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/font.h"

namespace nongli {

class TPopupMenu;

class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  // The first owned component of that name, or nullptr.
  TComponent* FindComponent(const std::string& name) const;
  const std::vector<TComponent*>& Components() const { return components_; }

  std::string Name;
  int64_t Tag = 0;

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

using TObject = TComponent;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

class TControl : public TComponent {
 public:
  ~TControl() override;

  // Puts the control on top of the parent's other controls, as a new child does.
  void SetParent(TControl* parent);
  TControl* Parent() const { return parent_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  TPopupMenu* PopupMenu = nullptr;  // opened at the pointer by a right click
  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;

  QWidget* Widget() const { return widget_; }

 protected:
  TControl(TComponent* owner, QWidget* widget);
  void Invalidate();

  // Mouse routing shared by graphic controls: a press raises OnMouseDown for any
  // button, a left press and release on the control raise OnClick, a right release
  // opens PopupMenu.
  void MousePress(TMouseButton button, TShiftState shift, int x, int y);
  void MouseRelease(TMouseButton button, int x, int y, QPoint globalPos);

 private:
  QPointer<QWidget> widget_;
  TControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool leftPressed_ = false;

  friend class GraphicSurface;
};

// A control without a window system handle of its own: it draws into its rectangle
// and takes the mouse wherever it lies on top.
class TGraphicControl : public TControl {
 protected:
  explicit TGraphicControl(TComponent* owner);
  virtual void Paint(QPainter& painter) = 0;
  friend class GraphicSurface;
};

// A control with a widget of the window system (button, edit box, picker): it gets its
// font and text colour from a TFont.
class TWinControl : public TControl {
 public:
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

 protected:
  TWinControl(TComponent* owner, QWidget* widget);

 private:
  TFont font_;
};

}  // namespace nongli
