/*
 * Builds the calendar window, draws a month into its grid and answers its clicks. The constructor
 * makes the controls, then the menu contents, then 37 pairs of grid cells copied from two hidden
 * template labels; drawing needs all of these in place. A redraw goes through ShowMonth, which
 * copies a MonthView onto labels and cells. The menu handlers change one part of the selected date
 * held in three globals and redraw, while a press on a cell sets all three and updates only the
 * highlight and the info panel. Conversion and the solar-term report read the picker.
 */
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>
#include <string>

#include "astro/time.h"
#include "lunar/festivals.h"
#include "lunar/lunar_date.h"
#include "lunar/month_view.h"
#include "lunar/names.h"
#include "lunar/report.h"
#include "rtl/format.h"
#include "rtl/text.h"
#include "ui/Unit2.h"

namespace nongli {

uint16_t SelectedYear = 0;
uint16_t SelectedMonth = 0;
uint16_t SelectedDay = 0;
std::array<TLabel*, 38> DayCells{};
std::array<TLabel*, 38> LunarCells{};
TForm1* Form1 = nullptr;

namespace {

// 11 * 96 / 72 is 14.67, rounded up to 15 pixels.
constexpr int DayNumberHeight = 15;  // 11 points at 96 dots per inch

TFont Face(const char* utf8Name, int height, unsigned style, TColor color) {
  return TFont{Gb(utf8Name), height, style, color};
}

uint16_t Low16(int64_t tag) { return uint16_t(tag & 0xFFFF); }

}  // namespace

TForm1::TForm1() {
  Name = "Form1";
  Form1 = this;
  SetCaption(Gb("阳历农历转换----青石听泉编制"));
  SetClientSize(326, 398);
  SetPosition(531, 264);
  CreateControls();
  OnShow = [this](TObject* s) { FormShow(s); };
  // Closing the main window ends the program, even with the solar-term window open.
  OnClose = [](TObject*) { QCoreApplication::quit(); };
  // Needs the menus, the picker and both template labels, so it must follow CreateControls.
  FormCreate(this);
}

// Panel1 must already exist. Fitting to the text is turned off before the bounds are set so that
// the given size holds.
TLabel* TForm1::AddLabel(const char* name, int left, int top, int width, int height) {
  auto* label = new TLabel(this);
  label->Name = name;
  label->SetParent(Panel1);
  label->SetFont(font_);
  label->SetAutoSize(false);
  label->SetBounds(left, top, width, height);
  return label;
}

void TForm1::CreateControls() {
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->SetParent(this);
  Panel1->SetBounds(0, 0, 326, 398);
  Panel1->SetColor(clWhite);

  MenuMonth = new TPopupMenu(this);
  MenuMonth->Name = "MenuMonth";
  for (int k = 1; k <= 12; ++k) {
    auto* item = new TMenuItem(this);
    item->Name = "MenuMonth_" + IntToStr(k);
    item->Tag = k;
    // The same text for all twelve until FillDateMenus finds the items by the names given above
    // and writes the real month names.
    item->SetCaption(Gb("一月"));
    item->OnClick = [this](TObject* s) { MenuMonthClick(s); };
    MenuMonth->Items().Add(item);
  }
  MenuYear = new TPopupMenu(this);
  MenuYear->Name = "MenuYear";

  auto centred = [](TLabel* l) {
    l->SetAlignment(TAlignment::taCenter);
    l->SetLayout(TTextLayout::tlCenter);
  };

  image_month = new TImage(this);
  image_month->Name = "image_month";
  image_month->SetParent(Panel1);
  image_month->SetBounds(0, 0, 95, 40);
  image_month->PopupMenu = MenuMonth;

  Label20 = AddLabel("Label20", 0, 56, 313, 72);
  Label20->SetFont(Face("Arial Black", 64, 0, 14543103));
  centred(Label20);
  Label20->SetTransparent(true);
  Label20->SetCaption("2002");

  Label16 = AddLabel("Label16", 0, 98, 313, 134);
  Label16->SetFont(Face("Arial Black", 120, 0, 15461355));
  centred(Label16);
  Label16->SetTransparent(true);
  Label16->SetCaption("6");

  Image4 = new TImage(this);
  Image4->Name = "Image4";
  Image4->SetParent(Panel1);
  Image4->SetBounds(94, 0, 154, 40);
  Image4->PopupMenu = MenuYear;

  Bevel1 = new TBevel(this);
  Bevel1->Name = "Bevel1";
  Bevel1->SetParent(Panel1);
  Bevel1->SetBounds(9, 46, 297, 10);

  Label15 = AddLabel("Label15", 118, -1, 76, 40);
  Label15->SetFont(Face("Arial Black", 28, 0, clBlue));
  Label15->SetLayout(TTextLayout::tlCenter);
  Label15->SetTransparent(true);
  Label15->SetAutoSize(true);
  Label15->SetCaption("2002");
  Label15->PopupMenu = MenuYear;

  const char* weekdays[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  TLabel** weekdayLabels[7] = {&Label23, &Label24, &Label25, &Label26, &Label27, &Label28, &Label29};
  // Names run from Label23 to Label29, and the step of 40 pixels matches the columns of the day
  // cells: Saturday, i = 6, starts at 253.
  for (int i = 0; i < 7; ++i) {
    const std::string name = "Label" + IntToStr(23 + i);
    TLabel* l = AddLabel(name.c_str(), 13 + 40 * i, 40, 36, 12);
    l->SetFont(Face("宋体", 12, 0, (i == 0 || i == 6) ? clRed : clBlack));
    l->SetAlignment(TAlignment::taCenter);
    l->SetCaption(Gb(weekdays[i]));
    *weekdayLabels[i] = l;
  }

  Label32 = AddLabel("Label32", 64, 20, 14, 13);
  Label32->SetFont(Face("宋体", 13, fsBold, clWindowText));
  Label32->SetCaption(Gb("月"));
  Label32->PopupMenu = MenuMonth;  // inside the month's right-click area

  Label33 = AddLabel("Label33", 210, 17, 14, 13);
  Label33->SetFont(Face("宋体", 13, fsBold, clWindowText));
  Label33->SetCaption(Gb("年"));
  Label33->PopupMenu = MenuYear;  // inside the year's right-click area

  Label34 = AddLabel("Label34", 10, 326, 96, 13);
  Label34->SetCaption(Gb("请输入阳历日期："));

  Shape5 = new TShape(this);
  Shape5->Name = "Shape5";
  Shape5->SetParent(Panel1);
  Shape5->SetBounds(8, 263, 304, 52);
  Shape5->SetBrushColor(clSkyBlue);
  Shape5->SetPenColor(clBlack);

  auto infoLabel = [this](const char* name, int left, int top, const char* placeholder) {
    TLabel* l = AddLabel(name, left, top, 0, 0);
    l->SetFont(Face("宋体", 12, 0, clFuchsia));
    l->SetTransparent(true);
    l->SetAutoSize(true);
    l->SetCaption(Gb(placeholder));
    return l;
  };
  lbl2 = infoLabel("lbl2", 12, 294, "lbl2");
  lbl1 = infoLabel("lbl1", 13, 272, "lbl1");
  Label37 = infoLabel("Label37", 219, 272, "lbl3");

  Label38 = AddLabel("Label38", 271, 19, 24, 13);
  Label38->SetAlignment(TAlignment::taCenter);
  Label38->SetCaption(Gb("今天"));
  Label38->OnClick = [this](TObject* s) { Label38Click(s); };

  Label39 = infoLabel("Label39", 140, 294, "末龙");
  Label40 = infoLabel("Label40", 219, 294, "甲末龙");

  // Made before the templates and the grid cells so that it lies beneath the day texts it marks.
  Shape2 = new TShape(this);
  Shape2->Name = "Shape2";
  Shape2->SetParent(Panel1);
  Shape2->SetBounds(12, 56, 36, 30);
  Shape2->SetBrushColor(8512126);
  Shape2->SetPenColor(clGreen);

  lbl4 = AddLabel("lbl4", 271, 19, 24, 13);
  lbl4->SetAlignment(TAlignment::taCenter);
  lbl4->SetCaption(Gb("今天"));
  lbl4->OnClick = [this](TObject* s) { Label38Click(s); };

  Label17 = AddLabel("Label17", 14, 3, 36, 37);
  Label17->SetFont(Face("Arial", 32, fsBold, 12615808));
  Label17->SetTransparent(true);
  Label17->SetAutoSize(true);
  Label17->SetCaption("12");
  Label17->PopupMenu = MenuMonth;

  // Stays hidden: CreateDayCells copies its place, size, font and alignment to each day-number
  // cell, so a change here moves the whole grid.
  day1 = AddLabel("day1", 12, 54, 36, 19);
  day1->SetFont(Face("Arial Black", 13, 0, clBlack));
  centred(day1);
  day1->SetTransparent(true);
  day1->SetVisible(false);

  Cnday = AddLabel("Cnday", 12, 72, 36, 12);
  Cnday->SetFont(Face("宋体", 12, 0, ColorLunarText));
  centred(Cnday);
  Cnday->SetTransparent(true);
  Cnday->SetVisible(false);

  Label1 = AddLabel("Label1", 279, 271, 32, 39);
  Label1->SetFont(Face("MS Sans Serif", 11, 0, clBlue));
  Label1->SetColor(clSkyBlue);
  Label1->SetCaption(Gb("点击\r\n查看\r\n节气"));
  Label1->OnClick = [this](TObject* s) { Label1Click(s); };

  Button1 = new TButton(this);
  Button1->Name = "Button1";
  Button1->SetParent(Panel1);
  Button1->SetFont(font_);
  Button1->SetBounds(234, 323, 44, 22);
  Button1->SetCaption(Gb("转换"));
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };

  Edit1 = new TEdit(this);
  Edit1->Name = "Edit1";
  Edit1->SetParent(Panel1);
  Edit1->SetFont(Face("宋体", 24, 0, clRed));
  Edit1->SetBounds(12, 349, 296, 32);

  DateTimePicker1 = new TDateTimePicker(this);
  DateTimePicker1->Name = "DateTimePicker1";
  DateTimePicker1->SetParent(Panel1);
  DateTimePicker1->SetFont(font_);
  DateTimePicker1->SetBounds(107, 323, 127, 20);
  // FormCreate builds the first year menu from this date's year, before FormShow sets the picker
  // to the current time.
  DateTimePicker1->SetDateTime(42005.560528588);

  Button2 = new TButton(this);
  Button2->Name = "Button2";
  Button2->SetParent(Panel1);
  Button2->SetFont(font_);
  Button2->SetBounds(279, 323, 42, 21);
  Button2->SetCaption(Gb("浏览"));
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };

  // Each call links one pair, so the pairs must be given in chain order and after all four
  // controls exist.
  QWidget::setTabOrder(Button1->Widget(), Edit1->Widget());
  QWidget::setTabOrder(Edit1->Widget(), DateTimePicker1->Widget());
  QWidget::setTabOrder(DateTimePicker1->Widget(), Button2->Widget());
}

void CreateDayCells(TForm1& form) {
  // 37 positions hold the longest case: a month of 31 days that starts in the seventh column fills
  // positions 7 to 37.
  for (int k = 1; k <= 37; ++k) {
    auto* dayCell = new TLabel(&form);
    dayCell->SetParent(form.Panel1);
    DayCells[size_t(k)] = dayCell;
    auto* lunarCell = new TLabel(&form);
    lunarCell->SetParent(form.Panel1);
    LunarCells[size_t(k)] = lunarCell;

    dayCell->OnClick = [&form](TObject* s) { form.CnDayClick(s); };
    dayCell->OnMouseDown = [&form](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      form.CnDayMouseDown(s, b, sh, x, y);
    };
    lunarCell->OnClick = [&form](TObject* s) { form.CHnDayClick(s); };
    lunarCell->OnMouseDown = [&form](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      form.ChnDateMouseDown(s, b, sh, x, y);
    };

    // The first cell takes the template's place, the others go by the cell before them. Position 8
    // starts a row, so it returns to the template's left of 12 and drops 35 pixels; position 9
    // keeps that height and moves 40 to the right, to 52.
    const std::pair<TLabel*, const TLabel*> pairs[2] = {{dayCell, form.day1}, {lunarCell, form.Cnday}};
    for (const auto& [cell, tmpl] : pairs) {
      cell->SetAutoSize(false);
      cell->SetAlignment(tmpl->Alignment());
      cell->SetLayout(tmpl->Layout());
      int left = tmpl->Left(), top = tmpl->Top();
      if (k > 1) {
        const TLabel* previous = (cell == dayCell ? DayCells : LunarCells)[size_t(k - 1)];
        if ((k - 1) % 7 == 0) {
          top = previous->Top() + 35;
        } else {
          top = previous->Top();
          left = previous->Left() + 40;
        }
      }
      cell->SetBounds(left, top, tmpl->Width(), tmpl->Height());
      cell->SetFont(tmpl->Font());
      cell->SetTransparent(true);
    }
    dayCell->SetFontColor(clBlack);
  }
}

void TForm1::FormCreate(TObject*) {
  // Always 1 January 2023, whatever the locale's date order and separator.
  FillDateMenus(EncodeDate(2023, 1, 1));
  // Must come before the first ShowMonth, which writes to the cells without checking for null.
  CreateDayCells(*this);
  TodayDate = Date();
}

void TForm1::FormShow(TObject*) {
  DateTimePicker1->SetDateTime(Now());
  // Seeds the date that the menu handlers combine with, so a month chosen before any day is
  // pressed has a year and a day.
  DecodeDate(TodayDate, SelectedYear, SelectedMonth, SelectedDay);
  ShowMonth(DateTimePicker1->DateTime());
}

void TForm1::FillDateMenus(TDateTime baseDate) {
  MenuYear->Items().Clear();
  TDateTime base = baseDate;
  for (int k = 1; k <= 12; ++k) {
    // Finds the item by the name given in CreateControls; its tag stays k, so the base date must
    // lie in January for caption and tag to agree.
    auto& item = dynamic_cast<TMenuItem&>(*FindComponent("MenuMonth_" + IntToStr(k)));
    item.SetCaption(FormatDateTime("mmmm", base));
    base = IncMonth(base, 1);
  }
  const int year = YearOf(DateTimePicker1->DateTime());
  // Start of the picker's century: 2024 / 100.0 is 20.24, cut to 20, giving 2000. The 21 decades
  // below then cover 2000 to 2209.
  const int c0 = int(std::trunc(year / 100.0)) * 100;
  for (int i = 0; i <= 20; ++i) {
    const int c = c0 + 10 * i;
    auto* decade = new TMenuItem(this);
    decade->SetCaption(IntToStr(c));
    decade->Name = "MenuYear_" + IntToStr(c);
    decade->SetEnabled(true);
    MenuYear->Items().Add(decade);
    for (int n = c; n <= c + 9; ++n) {
      auto* item = new TMenuItem(this);
      item->SetCaption(IntToStr(n));
      item->Name = "MenuYear_" + IntToStr(n);
      item->Tag = n;
      item->SetEnabled(true);
      item->OnClick = [this](TObject* s) { YearItemClick(s); };
      decade->Add(item);
    }
  }
}

void TForm1::MenuMonthClick(TObject* sender) {
  SelectedMonth = Low16(dynamic_cast<TMenuItem&>(*sender).Tag);
  // The remembered day may be missing from the chosen month, such as 31 in June, hence the clamped
  // encoding. SelectedDay itself is not changed here.
  ShowMonth(EncodeDateClamped(SelectedYear, SelectedMonth, SelectedDay));
}

void TForm1::YearItemClick(TObject* sender) {
  SelectedYear = Low16(dynamic_cast<TMenuItem&>(*sender).Tag);
  ShowMonth(EncodeDateClamped(SelectedYear, SelectedMonth, SelectedDay));
}

// Leaves SelectedYear, SelectedMonth and SelectedDay untouched, so the captions of Label20 and
// Label17 are the record of which month is on screen; SelectCell parses them and needs plain
// digits there.
void TForm1::ShowMonth(TDateTime date) {
  // The rules of what each cell shows live in the shared month model; this only draws it.
  const MonthView view = BuildMonthView(date);
  Label20->SetCaption(view.YearText);
  Label15->SetCaption(Label20->Caption());
  Label17->SetCaption(view.MonthText);
  Label16->SetCaption(Label17->Caption());
  lbl1->SetCaption(view.SelectedDateText);
  lbl2->SetCaption(view.LunarDateText);
  Label40->SetCaption(view.ZodiacText);
  for (size_t k = 1; k <= GridPositions; ++k) {
    const MonthCell& c = view.Cells[k];
    TLabel* dayCell = DayCells[k];
    TLabel* lunarCell = LunarCells[k];
    dayCell->SetFontHeight(DayNumberHeight);
    dayCell->SetFontColor(c.DayColor);
    lunarCell->SetFontColor(c.LunarColor);
    dayCell->SetCaption(c.DayText);
    lunarCell->SetCaption(c.LunarText);
    dayCell->Tag = c.Day;
    lunarCell->Tag = c.Day;
    dayCell->SetVisible(c.Visible);
    lunarCell->SetVisible(c.Visible);
  }
  if (view.SelectedPosition > 0) {
    const TLabel* cell = DayCells[size_t(view.SelectedPosition)];
    Shape2->SetBounds(cell->Left() - 1, cell->Top() + 1, Shape2->Width(), Shape2->Height());
  }
  // An absent value keeps the label's earlier text, whereas a present but empty one clears it.
  if (view.StarSignText) Label39->SetCaption(*view.StarSignText);
  if (view.Festival) Label37->SetCaption(*view.Festival);
}

void TForm1::CnDayClick(TObject* sender) { SelectedDay = Low16(dynamic_cast<TLabel&>(*sender).Tag); }

void TForm1::CHnDayClick(TObject* sender) { SelectedDay = Low16(dynamic_cast<TLabel&>(*sender).Tag); }

void TForm1::CnDayMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) {
  TLabel& cell = dynamic_cast<TLabel&>(*sender);
  SelectCell(cell, cell.Left() - 1, cell.Top() + 1);
}

void TForm1::ChnDateMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) {
  TLabel& cell = dynamic_cast<TLabel&>(*sender);
  // The lunar cell starts 18 pixels below its day number, so the highlight goes 16 up: in the
  // first row 72 - 16 is 56.
  SelectCell(cell, cell.Left(), cell.Top() - 16);
}

// Selects the pressed cell's day of the shown month and describes it in the info panel,
// leaving the grid as it is.
void TForm1::SelectCell(TLabel& cell, int highlightLeft, int highlightTop) {
  Shape2->SetBounds(highlightLeft, highlightTop, Shape2->Width(), Shape2->Height());
  SelectedDay = Low16(cell.Tag);
  // Read from the screen because browsing shows a month without storing it in the globals. A
  // caption that is not a whole number raises EConvertError.
  SelectedMonth = uint16_t(StrToInt(Label17->Caption()));
  SelectedYear = uint16_t(StrToInt(Label20->Caption()));
  const TDateTime date = EncodeDateClamped(SelectedYear, SelectedMonth, SelectedDay);
  const LunarDate lunar = LunarDateOf(CalendarToJulianDay(SelectedYear, SelectedMonth, SelectedDay));
  lbl1->SetCaption(Gb("选定日期为：") + DateToStr(date));
  lbl2->SetCaption(LunarDateText(lunar));
  Label39->SetCaption(StarSignOfDay(SelectedDay, date));
  Label40->SetCaption(ZodiacYearText(lunar.LunarYear));
  // Gives the day's grid position, with Sunday as 1: in a month that starts on a Wednesday, 4, day
  // 10 lies at 4 + 10 - 1 = 13.
  const int firstWeekday = DayOfWeek(EncodeDateClamped(SelectedYear, SelectedMonth, 1));
  // Reads the text ShowMonth drew in the day's lunar cell, whichever of the two labels was
  // pressed; at() throws for a position above 37.
  const std::string& text = LunarCells.at(size_t(firstWeekday + SelectedDay - 1))->Caption();
  // A caption that is one of the ordinary lunar day names says nothing special, so the label is
  // cleared; any other text is shown.
  bool plainDay = false;
  for (const std::string& name : LunarDayNames()) plainDay = plainDay || name == text;
  Label37->SetCaption(plainDay ? std::string() : text);
}

void TForm1::Button1Click(TObject*) {
  uint16_t y, m, d;
  DecodeDate(DateTimePicker1->DateTime(), y, m, d);
  const LunarDate lunar = LunarDateOf(CalendarToJulianDay(y, m, d));
  Edit1->SetText(LunarDateText(lunar));
}

void TForm1::Button2Click(TObject*) {
  // The picker may have moved to another century, and the year menu is built from its year: 1999
  // gives 1900 to 2109.
  FillDateMenus(EncodeDate(2023, 1, 1));
  ShowMonth(DateTimePicker1->DateTime());
}

void TForm1::Label38Click(TObject* sender) {
  ShowMonth(Today());
  // Must come before Button2Click, which takes both the year menu and the month it draws from the
  // picker.
  DateTimePicker1->SetDateTime(Now());
  Form1->Button2Click(sender);
}

void TForm1::Label1Click(TObject*) {
  // Form2 is null until a TForm2 has been constructed, so that window must exist before this
  // click.
  TMemo& memo = *Form2->Memo1;
  memo.Clear();
  memo.LinesAdd(Gb("节气  节气的阳历时间      节气  节气的阳历时间      月份      开始日期及时辰"));
  // The year comes from the picker, which can differ from the year on screen after a menu choice.
  const int year = YearOf(DateTimePicker1->DateTime());
  std::string report;
  BuildSolarTermReport(year, report);
  memo.LinesAdd(report);
  Form2->SetCaption(IntToStr(year) + Gb("年24节气时辰表："));
  Form2->SetPosition(FormLeft(), FormTop());
  Form2->Show();
}

}  // namespace nongli
