// The main window: header with month and year menus, weekday row, the grid of 37 day
// positions, the info panel of the selected day and the conversion row.
#pragma once

#include <array>
#include <cstdint>

#include "rtl/datetime.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/date_picker.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/panel.h"
#include "ui/shape.h"

namespace nongli {

class TForm1 : public TForm {
 public:
  // Lays out the controls in stacking order, then runs FormCreate.
  TForm1();

  // Controls, bottom to top.
  TPanel* Panel1;
  TImage* image_month;
  TLabel* Label20;  // year watermark
  TLabel* Label16;  // month watermark
  TImage* Image4;
  TBevel* Bevel1;
  TLabel* Label15;  // shown year
  TLabel *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29;  // 星期日 .. 星期六
  TLabel* Label32;  // 月
  TLabel* Label33;  // 年
  TLabel* Label34;  // 请输入阳历日期：
  TShape* Shape5;   // info panel background
  TLabel *lbl2, *lbl1, *Label37, *Label38, *Label39, *Label40;
  TShape* Shape2;  // highlight of the selected day
  TLabel* lbl4;
  TLabel* Label17;  // shown month
  TLabel* day1;     // template of the day-number cells
  TLabel* Cnday;    // template of the lunar cells
  TLabel* Label1;   // 点击 查看 节气
  TButton* Button1;
  TEdit* Edit1;
  TDateTimePicker* DateTimePicker1;
  TButton* Button2;
  TPopupMenu* MenuMonth;
  TPopupMenu* MenuYear;

  TDateTime TodayDate = 0;

  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  // Month captions from the locale starting at baseDate's month, and the year menu
  // around the century of the picker's year.
  void FillDateMenus(TDateTime baseDate);
  void MenuMonthClick(TObject* sender);
  void YearItemClick(TObject* sender);

  // Draws the month of the date into the grid and describes the date in the info panel.
  void ShowMonth(TDateTime date);

  void CnDayClick(TObject* sender);
  void CHnDayClick(TObject* sender);
  void CnDayMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ChnDateMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void Button1Click(TObject* sender);
  void Button2Click(TObject* sender);
  void Label38Click(TObject* sender);
  void Label1Click(TObject* sender);

 private:
  void CreateControls();
  TLabel* AddLabel(const char* name, int left, int top, int width, int height);
  void SelectCell(TLabel& cell, int highlightLeft, int highlightTop);
};

// The date the month and year menus combine with.
extern uint16_t SelectedYear;
extern uint16_t SelectedMonth;
extern uint16_t SelectedDay;

// Positions 1..37; entry 0 is unused.
extern std::array<TLabel*, 38> DayCells;
extern std::array<TLabel*, 38> LunarCells;

extern TForm1* Form1;

// Creates the 74 grid cells on the form's panel, above every other control.
void CreateDayCells(TForm1& form);

}  // namespace nongli
