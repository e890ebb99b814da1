// The solar-term window: the report of a year's solar terms and lunar month starts.
#pragma once

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"

namespace nongli {

class TForm2 : public TForm {
 public:
  TForm2();

  TMemo* Memo1;
  TButton* Button1;  // 关闭

  void Button1Click(TObject* sender);
};

extern TForm2* Form2;

}  // namespace nongli
