// Where the calendar window's controls lie and how they look: one table, read in order, so
// that each control lies above those before it; then the grid cells above them all.
#include <QDate>
#include <variant>

#include "ui/calendar_window.h"

#include <QActionGroup>
#include "ui/fonts.h"
#include "ui/locale_format.h"
#include "ui/widget_style.h"
#include "view/year_span.h"

namespace nongli {
namespace {

using Controls = CalendarWindow::Controls;
template <class W>
using Slot = W* Controls::*;
// The member that keeps a control; none for a text the window never changes.
using Keep = std::variant<std::monostate, Slot<TextLabel>, Slot<SunkenRule>, Slot<OutlinedBox>, Slot<QPushButton>,
                          Slot<QLineEdit>, Slot<QDateEdit>>;

enum class Menu { None, Month, Year };  // the menu a right click opens

// What the header's month and year tell a mouse pointer that rests on them.
constexpr const char* MonthTip = N_(
    "Right click: choose the month\n"
    "Page Up / Page Down, the wheel: the month before / after\n"
    "Arrow keys: move the selected day\n"
    "Enter: put the selected day into the date box below\n"
    "Home: back to today");
constexpr const char* YearTip = N_(
    "Right click: choose the year\n"
    "Ctrl+Page Up / Ctrl+Page Down, Shift+wheel: the year before / after\n"
    "Home: back to today");

constexpr QRgb Black = qRgb(0, 0, 0), White = qRgb(255, 255, 255), Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255),
               Fuchsia = qRgb(255, 0, 255), SkyBlue = qRgb(166, 202, 240);
constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop, TopCentre = Qt::AlignHCenter | Qt::AlignTop;

struct Look {
  Face face = Face::Dialog;
  int size = 11;  // character height in pixels
  bool bold = false;
  QRgb color = Black;  // of the text; of the outline for a box
  Qt::Alignment align = TopLeft;
  std::optional<QRgb> fill = std::nullopt;  // a label's background, a box's inside
  bool fit = false;                         // a label sized to its text
};

constexpr Look Heading = {.face = Face::Song, .size = 12, .align = TopCentre, .fill = White};
constexpr Look Weekend = {.face = Face::Song, .size = 12, .color = Red, .align = TopCentre, .fill = White};
constexpr Look Suffix = {.face = Face::Song, .size = 13, .bold = true, .fill = White};
constexpr Look Info = {.face = Face::Song, .size = 12, .color = Fuchsia, .fit = true};
// The almanac's line at the foot of the info panel, a size smaller to fit under the others.
constexpr Look Almanac = {.face = Face::Song, .size = 11, .color = Fuchsia, .fit = true};
constexpr Look DayNumber = {.face = Face::ArialBlack, .size = 15, .align = Qt::AlignCenter};
constexpr Look LunarText = {.face = Face::Song, .size = 12, .color = qRgb(0, 64, 0), .align = Qt::AlignCenter};
// 休 or 班 in white on a small square in the top right corner of a day number.
constexpr Look Badge = {.face = Face::Dialog, .size = 10, .color = White, .align = Qt::AlignCenter, .fill = Red};

}  // namespace

// What a label says: a message of the catalogues, the short name of a weekday, or a word that
// Chinese writes after a number (2 月, 2024 年) and English leaves out.
enum class Words { Message, Weekday, ChineseUnit };

struct LayoutPart {
  Keep keep;
  QRect rect;  // a label sized to its text keeps only the top left corner
  Look look = {};
  const char* text = "";  // a message id; "" for a control that starts empty
  Menu menu = Menu::None;
  Words words = Words::Message;
  int weekday = 0;  // Words::Weekday: 0 for Sunday
};

namespace {

// clang-format off
const LayoutPart Layout[] = {
    {&Controls::monthArea, {0, 0, 95, 40}, {}, "", Menu::Month},
    {&Controls::yearWatermark, {0, 56, 313, 72},
     {.face = Face::ArialBlack, .size = 64, .color = qRgb(255, 232, 221), .align = Qt::AlignCenter}},
    {&Controls::monthWatermark, {0, 98, 313, 134},
     {.face = Face::ArialBlack, .size = 120, .color = qRgb(235, 235, 235), .align = Qt::AlignCenter}},
    {&Controls::yearArea, {94, 0, 154, 40}, {}, "", Menu::Year},
    {&Controls::headerRule, {9, 46, 297, 10}},
    {&Controls::yearNumber, {118, -1, 76, 40},
     {.face = Face::ArialBlack, .size = 28, .color = Blue, .align = Qt::AlignLeft | Qt::AlignVCenter, .fit = true},
     "", Menu::Year},
    {{}, {13, 40, 36, 12}, Weekend, "", Menu::None, Words::Weekday, 0},
    {{}, {53, 40, 36, 12}, Heading, "", Menu::None, Words::Weekday, 1},
    {{}, {93, 40, 36, 12}, Heading, "", Menu::None, Words::Weekday, 2},
    {{}, {133, 40, 36, 12}, Heading, "", Menu::None, Words::Weekday, 3},
    {{}, {173, 40, 36, 12}, Heading, "", Menu::None, Words::Weekday, 4},
    {{}, {213, 40, 36, 12}, Heading, "", Menu::None, Words::Weekday, 5},
    {{}, {253, 40, 36, 12}, Weekend, "", Menu::None, Words::Weekday, 6},
    {{}, {64, 20, 14, 13}, Suffix, N_("month"), Menu::Month, Words::ChineseUnit},
    {{}, {210, 17, 14, 13}, Suffix, N_("year"), Menu::Year, Words::ChineseUnit},
    {{}, {10, 340, 96, 13}, {.fill = White}, N_("Date to convert:")},
    {&Controls::infoPanel, {8, 263, 304, 69}, {.color = Black, .fill = SkyBlue}},
    {&Controls::lunarDateLabel, {12, 294, 0, 0}, Info},
    {&Controls::selectedDateLabel, {13, 272, 0, 0}, Info},
    {&Controls::festivalLabel, {219, 272, 0, 0}, Info},
    {&Controls::starSignLabel, {140, 294, 0, 0}, Info},
    {&Controls::zodiacLabel, {219, 294, 0, 0}, Info},
    {&Controls::holidayLabel, {13, 306, 0, 0}, Info},
    {&Controls::almanacLabel, {13, 319, 0, 0}, Almanac},
    {&Controls::highlight, {12, 56, 36, 30}, {.color = qRgb(0, 128, 0), .fill = qRgb(126, 226, 129)}},
    {&Controls::todayMark, {12, 56, 36, 30}, {.color = Red, .fill = qRgba(0, 0, 0, 0)}},
    {&Controls::todayLink, {271, 19, 24, 13}, {.align = TopCentre, .fill = White}, N_("Today")},
    {&Controls::monthNumber, {14, 3, 36, 37},
     {.face = Face::Arial, .size = 32, .bold = true, .color = qRgb(128, 128, 192), .fit = true}, "", Menu::Month},
    {&Controls::solarTermLink, {279, 271, 32, 39}, {.color = Blue, .fill = SkyBlue}, N_("Solar\nterms")},
    {&Controls::convertButton, {234, 337, 44, 22}, {}, N_("Convert")},
    {&Controls::lunarDateEdit, {12, 363, 296, 32}, {.face = Face::Song, .size = 24, .color = Red}},
    {&Controls::datePicker, {107, 337, 127, 20}},
    {&Controls::browseButton, {279, 337, 42, 21}, {}, N_("Browse")},
};
// clang-format on

QFont FontOf(const Look& look) { return MakeFont(look.face, look.size, look.bold); }

// A text of the layout in the window's language; "" for a control that starts empty.
QString Text(const Voice& voice, const char* english) {
  return *english == '\0' ? QString() : QString::fromStdString(voice.Tr(english));
}

QString TextOf(const LayoutPart& part, const Voice& voice) {
  switch (part.words) {
    case Words::Weekday:
      return QString::fromStdString(voice.names().WeekdayShort(std::chrono::weekday(static_cast<unsigned>(part.weekday))));
    case Words::ChineseUnit: return voice.English() ? QString() : Text(voice, part.text);
    case Words::Message: break;
  }
  return Text(voice, part.text);
}

template <class W>
W* Make(const LayoutPart& part, QWidget* parent, const Voice& voice);

template <>
TextLabel* Make<TextLabel>(const LayoutPart& part, QWidget* parent, const Voice& voice) {
  auto* label = new TextLabel(parent);
  label->setGeometry(part.rect);
  label->setFont(FontOf(part.look));
  label->setTextColor(part.look.color);
  label->setAlignment(part.look.align);
  if (part.look.fill) label->setBackground(QColor(*part.look.fill));
  label->setFitToText(part.look.fit);
  label->setText(TextOf(part, voice));
  return label;
}

template <>
SunkenRule* Make<SunkenRule>(const LayoutPart& part, QWidget* parent, const Voice&) {
  auto* rule = new SunkenRule(parent);
  rule->setGeometry(part.rect);
  return rule;
}

template <>
OutlinedBox* Make<OutlinedBox>(const LayoutPart& part, QWidget* parent, const Voice&) {
  auto* box = new OutlinedBox(*part.look.fill, part.look.color, parent);
  box->setGeometry(part.rect);
  return box;
}

// A click on a button leaves the keyboard where it was; Tab reaches the buttons.
template <>
QPushButton* Make<QPushButton>(const LayoutPart& part, QWidget* parent, const Voice& voice) {
  auto* button = new QPushButton(TextOf(part, voice), parent);
  button->setFocusPolicy(Qt::TabFocus);
  SetFontAndColor(button, FontOf(part.look), part.look.color);
  button->setGeometry(part.rect);
  return button;
}

template <>
QLineEdit* Make<QLineEdit>(const LayoutPart& part, QWidget* parent, const Voice&) {
  auto* edit = new QLineEdit(parent);
  SetFontAndColor(edit, FontOf(part.look), part.look.color);
  edit->setGeometry(part.rect);
  return edit;
}

// Spin buttons rather than a drop-down calendar, and the dates the engine's grid can show.
template <>
QDateEdit* Make<QDateEdit>(const LayoutPart& part, QWidget* parent, const Voice& voice) {
  auto* picker = new QDateEdit(parent);
  picker->setCalendarPopup(false);
  picker->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // The locale's order of day, month and year, the month's name in the window's script.
  picker->setLocale(LocaleOfScript(voice.names()));
  picker->setDisplayFormat(PickerFormatOf(parent->locale()));
  picker->setDateRange(QDate(PickerYears.First, 1, 1), QDate(PickerYears.Last, 12, 31));
  SetFontAndColor(picker, FontOf(part.look), part.look.color);
  picker->setGeometry(part.rect);
  return picker;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void CalendarWindow::place(const LayoutPart& part) {
  QWidget* control =
      std::visit(Overloaded{[&](std::monostate) -> QWidget* { return Make<TextLabel>(part, this, voice_); },
                            [&]<class W>(Slot<W> slot) -> QWidget* { return ui_.*slot = Make<W>(part, this, voice_); }},
                 part.keep);
  if (part.menu == Menu::None) return;
  control->setToolTip(Text(voice_, part.menu == Menu::Month ? MonthTip : YearTip));
  QMenu* menu = part.menu == Menu::Month ? ui_.monthMenu : ui_.yearMenu;
  connect(static_cast<TextLabel*>(control), &TextLabel::menuRequested, menu, [menu](QPoint at) { menu->popup(at); });
}

void CalendarWindow::createMenus() {
  ui_.monthMenu = new QMenu(this);
  // Menus are windows of their own: they take the window's light palette, not the desktop's.
  ui_.monthMenu->setPalette(palette());
  for (int month = 1; month <= 12; ++month) {
    const std::string name = voice_.names().GregorianMonth(std::chrono::month(static_cast<unsigned>(month)));
    connect(ui_.monthMenu->addAction(QString::fromStdString(name)), &QAction::triggered, this,
            [this, month] { guarded([this, month] { chooseMonth(month); }); });
  }
  // Whose public holidays the grid marks: a choice of the window's, under the months.
  ui_.monthMenu->addSeparator();
  ui_.regionMenu = ui_.monthMenu->addMenu(QString::fromStdString(voice_.Tr("Public holidays")));
  ui_.regionMenu->setPalette(palette());
  auto* regions = new QActionGroup(ui_.regionMenu);
  const auto addRegion = [&](const QString& text, std::optional<Region> region) {
    QAction* action = ui_.regionMenu->addAction(text);
    action->setCheckable(true);
    action->setData(region ? static_cast<int>(*region) : -1);
    regions->addAction(action);
    connect(action, &QAction::triggered, this, [this, region] { guarded([this, region] { chooseRegion(region); }); });
  };
  for (const Region region : Regions) addRegion(QString::fromStdString(voice_.names().Of(region)), region);
  addRegion(QString::fromStdString(voice_.Tr("Show none")), std::nullopt);
  ui_.yearMenu = new QMenu(this);
  ui_.yearMenu->setPalette(palette());
}

void CalendarWindow::createControls() {
  for (const LayoutPart& part : Layout) place(part);
  // The grid: position k lies in row (k - 1) / 7 and column (k - 1) % 7, Sunday first.
  for (int k = 1; k <= GridPositions; ++k) {
    const int left = 12 + 40 * ((k - 1) % 7), top = 54 + 35 * ((k - 1) / 7);
    TextLabel*& day = ui_.dayNumberCells[size_t(k)];
    TextLabel*& lunar = ui_.lunarTextCells[size_t(k)];
    day = Make<TextLabel>({{}, {left, top, 36, 19}, DayNumber}, this, voice_);
    lunar = Make<TextLabel>({{}, {left, top + 18, 36, 12}, LunarText}, this, voice_);
    TextLabel*& badge = ui_.holidayBadges[size_t(k)];
    badge = Make<TextLabel>({{}, {left + 28, top - 2, 12, 12}, Badge}, this, voice_);
    day->hide();
    lunar->hide();
    badge->hide();
    connect(day, &TextLabel::pressed, this, [this, k] { guarded([this, k] { pressCell(k, false); }); });
    connect(lunar, &TextLabel::pressed, this, [this, k] { guarded([this, k] { pressCell(k, true); }); });
    connect(badge, &TextLabel::pressed, this, [this, k] { guarded([this, k] { pressCell(k, false); }); });
  }
  // English words are wider than the two characters the link was laid out for.
  if (voice_.English()) {
    ui_.todayLink->setFitToText(true);
    ui_.todayLink->move(264, 19);
  }
}

}  // namespace nongli
