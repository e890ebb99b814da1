#include "ui/Unit2.h"

#include <QWidget>

#include "lunar/names.h"

namespace nongli {

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  Name = "Form2";
  Form2 = this;
  SetCaption("Form2");
  SetClientSize(504, 404);
  SetPosition(579, 276);

  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->SetParent(this);
  Memo1->SetBounds(0, 0, 497, 353);
  // The Song face draws digits and blanks at exactly half the width of a Chinese
  // character, so the blank-separated columns of the report line up under the header,
  // and a report line still fits the box's width at 12 px.
  Memo1->SetFont(TFont{Gb("宋体"), 12, 0, clWindowText});

  Button1 = new TButton(this);
  Button1->Name = "Button1";
  Button1->SetParent(this);
  Button1->SetFont(font_);
  Button1->SetBounds(184, 368, 73, 25);
  Button1->SetCaption(Gb("关闭"));
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };

  QWidget::setTabOrder(Memo1->Widget(), Button1->Widget());
}

void TForm2::Button1Click(TObject*) { Close(); }

}  // namespace nongli
