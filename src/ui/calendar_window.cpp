#include "ui/calendar_window.h"

#include "view/holiday_text.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "view/clock.h"
#include <nongli/error.h>
#include "view/almanac_text.h"
#include "view/day_facts.h"
#include "view/error_text.h"
#include "view/year_span.h"
#include "ui/fonts.h"
#include "ui/locale_format.h"
#include "ui/widget_style.h"

namespace nongli {
namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The badge of a day off in red, of a make-up workday in grey, as phone calendars mark them.
const QColor DayOffBadge(224, 32, 32), WorkdayBadge(96, 96, 96);

// The engine's colour numbers are blue * 65536 + green * 256 + red.
QColor ColorOfNumber(uint32_t number) {
  return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int(number >> 16));
}

// The picker's value as the window was designed: 1 January 2015, 13:27:09.67.
constexpr GregorianDate DesignedPickerDate{std::chrono::year{2015}, std::chrono::January, std::chrono::day{1}};
constexpr std::chrono::milliseconds DesignedPickerTime{48429670};

// The keys of the window, for when it has the keyboard itself.
struct KeyAction {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  void (*run)(CalendarWindow& window);
};

const KeyAction KeyActions[] = {
    {Qt::Key_PageUp, Qt::NoModifier, [](CalendarWindow& w) { w.stepMonths(-1); }},
    {Qt::Key_PageDown, Qt::NoModifier, [](CalendarWindow& w) { w.stepMonths(1); }},
    {Qt::Key_PageUp, Qt::ControlModifier, [](CalendarWindow& w) { w.stepMonths(-12); }},
    {Qt::Key_PageDown, Qt::ControlModifier, [](CalendarWindow& w) { w.stepMonths(12); }},
    {Qt::Key_Left, Qt::NoModifier, [](CalendarWindow& w) { w.stepDays(-1); }},
    {Qt::Key_Right, Qt::NoModifier, [](CalendarWindow& w) { w.stepDays(1); }},
    {Qt::Key_Up, Qt::NoModifier, [](CalendarWindow& w) { w.stepDays(-7); }},
    {Qt::Key_Down, Qt::NoModifier, [](CalendarWindow& w) { w.stepDays(7); }},
    {Qt::Key_Home, Qt::NoModifier, [](CalendarWindow& w) { w.selectToday(); }},
    {Qt::Key_Return, Qt::NoModifier, [](CalendarWindow& w) { w.pickSelectedDay(); }},
    {Qt::Key_Enter, Qt::NoModifier, [](CalendarWindow& w) { w.pickSelectedDay(); }},
};

// The cells of the grid, where the wheel turns the months.
constexpr QRect GridArea(12, 54, 276, 205);

// One notch of a mouse wheel, in eighths of a degree; touchpads turn by less at a time.
constexpr int WheelNotch = 120;

}  // namespace

CalendarWindow::CalendarWindow(const QLocale& locale, std::shared_ptr<LunarCalendar> calendar, Clock clock,
                               std::shared_ptr<const HolidayCalendar> holidays, std::optional<Language> language)
    : QWidget(nullptr, FixedDialogFlags),
      voice_(language.value_or(LanguageOf(locale))),
      format_(DateFormatOf(locale, voice_.names())),
      calendar_(std::move(calendar)),
      holidays_(std::move(holidays)),
      clock_(std::move(clock)),
      today_(clock_().Date) {
  setLocale(locale);
  setWindowTitle(Text(voice_.Tr("Solar and Lunar Calendar")));
  SetClassicLook(this, Qt::white);
  setFont(MakeFont(Face::Dialog, 11));
  setFixedSize(326, 412);
  move(531, 264);
  createMenus();
  createControls();
  connectControls();
  setPicked(DesignedPickerDate, DesignedPickerTime);
  // At start the year menu is built around the designed picker value, whatever today is.
  fillDateMenus();
  checkRegion();
  solarTerms_ = std::make_unique<SolarTermWindow>(calendar_, voice_);
  // The window keeps the keyboard itself until a control is clicked or tabbed to.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
}

CalendarWindow::~CalendarWindow() = default;

void CalendarWindow::connectControls() {
  connect(ui_.todayLink, &TextLabel::clicked, this, [this] { guarded([this] { showToday(); }); });
  connect(ui_.solarTermLink, &TextLabel::clicked, this, [this] { guarded([this] { openSolarTerms(); }); });
  connect(ui_.convertButton, &QPushButton::clicked, this, [this] { guarded([this] { convert(); }); });
  connect(ui_.browseButton, &QPushButton::clicked, this, [this] { guarded([this] { browse(); }); });
  setTabOrder(ui_.convertButton, ui_.lunarDateEdit);
  setTabOrder(ui_.lunarDateEdit, ui_.datePicker);
  setTabOrder(ui_.datePicker, ui_.browseButton);
}

void CalendarWindow::guarded(const std::function<void()>& handler) {
  // What the engine refuses is told in the window's language, not in the library's English.
  RunReported(
      [&] {
        try {
          handler();
        } catch (const Failure& failure) {
          throw std::runtime_error(ErrorMessage(failure.error()).In(voice_));
        }
      },
      reportError_);
}

GregorianDate CalendarWindow::pickedDate() const {
  const QDate date = ui_.datePicker->date();
  return MakeDate(date.year(), date.month(), date.day());
}

void CalendarWindow::setPicked(GregorianDate date, std::chrono::milliseconds timeOfDay) {
  const int year = YearOf(date), month = MonthOf(date), day = DayOf(date);
  if (!PickerYears.Holds(year)) {
    Error error{ErrorCode::OutOfRange, "Date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                           std::to_string(day) + " lies outside the picker's years " +
                                           std::to_string(PickerYears.First) + " to " + std::to_string(PickerYears.Last)};
    error.Year = year;
    error.First = PickerYears.First;
    error.Last = PickerYears.Last;
    throw Failure(error);
  }
  ui_.datePicker->setDate(QDate(year, month, day));
  pickedTimeOfDay_ = timeOfDay;
}

void CalendarWindow::fillDateMenus() {
  // Submenus own their entries; deleting them empties the year menu.
  qDeleteAll(ui_.yearMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
  ui_.yearMenu->clear();
  // 21 decades of 10 years from the picked year's century; a decade entry itself does nothing.
  const int first = YearOf(pickedDate()) / 100 * 100;
  for (int decade = first; decade <= first + 200; decade += 10) {
    QMenu* years = ui_.yearMenu->addMenu(QString::number(decade));
    years->setPalette(palette());
    for (int year = decade; year <= decade + 9; ++year) {
      connect(years->addAction(QString::number(year)), &QAction::triggered, this,
              [this, year] { guarded([this, year] { chooseYear(year); }); });
    }
  }
}

void CalendarWindow::showMonth(GregorianDate date) {
  MonthView view = BuildMonthView(date, *calendar_);
  if (holidays_) MarkHolidays(view, *holidays_);
  DayFacts facts = FactsOfShownDay(view, view.Day, *calendar_, format_, voice_);
  if (holidays_) AddHolidayFacts(facts, *holidays_, voice_);
  AddAlmanacFacts(facts, *calendar_, voice_);
  ui_.yearWatermark->setText(QString::number(view.Year));
  ui_.yearNumber->setText(QString::number(view.Year));
  ui_.monthNumber->setText(QString::number(view.Month));
  ui_.monthWatermark->setText(QString::number(view.Month));
  ui_.selectedDateLabel->setText(Text(facts.SelectedDateText));
  ui_.lunarDateLabel->setText(Text(facts.LunarDateText));
  ui_.zodiacLabel->setText(Text(facts.ZodiacText));
  ui_.holidayLabel->setText(Text(facts.HolidayLine));
  const QString almanac = Text(facts.Almanac ? AlmanacLine(*facts.Almanac, voice_, true) : std::string());
  ui_.almanacLabel->setText(almanac);
  ui_.almanacLabel->setToolTip(almanac);
  drawGrid(view);
  if (view.SelectedPosition > 0) {
    ui_.highlight->move(ui_.dayNumberCells[size_t(view.SelectedPosition)]->pos() + QPoint(-1, 1));
  }
  // A month whose drawing broke off leaves what it did not reach as it was.
  if (view.Sign) ui_.starSignLabel->setText(Text(voice_.names().Of(*view.Sign)));
  if (view.Complete) ui_.festivalLabel->setText(Text(FestivalLine(view, view.Day, voice_.names()).value_or("")));
  arrangePanel();
  view_ = std::move(view);
  selectedDay_ = date;
  markToday();
}

void CalendarWindow::chooseRegion(std::optional<Region> region) {
  if (!region) return setHolidays(nullptr);
  // The user's files were read, and their faults told, when the window was opened.
  setHolidays(std::make_shared<const HolidayCalendar>(HolidayCalendar::WithUserYears(*region).Calendar));
}

void CalendarWindow::setHolidays(std::shared_ptr<const HolidayCalendar> holidays) {
  holidays_ = std::move(holidays);
  checkRegion();
  if (view_.Year != 0) showMonth(selectedDay_);
}

// The region menu shows whose holidays the grid marks.
void CalendarWindow::checkRegion() {
  const int shown = holidays_ ? static_cast<int>(holidays_->region()) : -1;
  for (QAction* action : ui_.regionMenu->actions()) action->setChecked(action->data().toInt() == shown);
}

// Today keeps a red outline of its own while another day of its month is selected.
void CalendarWindow::markToday() {
  const GregorianDate today = clock_().Date;
  const bool shown = YearOf(today) == view_.Year && MonthOf(today) == view_.Month && today != selectedDay_ &&
                     view_.CellOfDay(DayOf(today)).Visible;
  if (shown) {
    ui_.todayMark->move(ui_.dayNumberCells[size_t(view_.FirstPosition + DayOf(today) - 1)]->pos() + QPoint(-1, 1));
  }
  ui_.todayMark->setVisible(shown);
}

void CalendarWindow::showDate(GregorianDate date) {
  setPicked(date, clock_().TimeOfDay);
  selection_ = {YearOf(date), MonthOf(date), DayOf(date)};
  browse();
}

void CalendarWindow::drawGrid(const MonthView& view) {
  for (size_t k = 1; k <= GridPositions; ++k) {
    const MonthCell& cell = view.Cells[k];
    TextLabel* day = ui_.dayNumberCells[k];
    TextLabel* lunar = ui_.lunarTextCells[k];
    day->setTextColor(ColorOfNumber(cell.DayColor));
    lunar->setTextColor(ColorOfNumber(cell.LunarColor));
    day->setText(Text(cell.DayText));
    lunar->setText(Text(CellText(cell, voice_.names())));
    day->setVisible(cell.Visible);
    lunar->setVisible(cell.Visible);
    TextLabel* badge = ui_.holidayBadges[k];
    const bool marked = cell.Visible && cell.Holiday && cell.Holiday->Kind != DayKind::Ordinary;
    if (marked) {
      // 休 and 班 as phone calendars mark them, in every language; the mark's tip says in words
      // what the day is, and whose: the holiday of a day whose cell shows a term or a month.
      badge->setText(Text(Names().Of(cell.Holiday->Kind)));
      badge->setToolTip(Text(HolidayLine(*cell.Holiday, view.Year, *holidays_, voice_)));
      badge->setBackground(cell.Holiday->Kind == DayKind::MakeUpWorkday ? WorkdayBadge : DayOffBadge);
    }
    badge->setVisible(marked);
  }
}

// A press of any button on either cell of a day selects it: the highlight moves behind the
// pressed cell and the panel describes the day. The grid is not redrawn.
void CalendarWindow::pressCell(int position, bool lunarText) {
  const TextLabel* cell = (lunarText ? ui_.lunarTextCells : ui_.dayNumberCells)[size_t(position)];
  ui_.highlight->move(cell->pos() + (lunarText ? QPoint(0, -16) : QPoint(-1, 1)));
  const int day = view_.Cells[size_t(position)].Day;
  selection_ = {view_.Year, view_.Month, day};
  selectedDay_ = MakeDate(view_.Year, view_.Month, day);
  markToday();
  describeDay(day);
}

void CalendarWindow::describeDay(int day) {
  DayFacts facts = FactsOfShownDay(view_, day, *calendar_, format_, voice_);
  if (holidays_) AddHolidayFacts(facts, *holidays_, voice_);
  AddAlmanacFacts(facts, *calendar_, voice_);
  ui_.selectedDateLabel->setText(Text(facts.SelectedDateText));
  ui_.lunarDateLabel->setText(Text(facts.LunarDateText));
  ui_.starSignLabel->setText(Text(facts.StarSign));
  ui_.zodiacLabel->setText(Text(facts.ZodiacText));
  ui_.festivalLabel->setText(Text(facts.Festival.value_or(std::string())));
  ui_.holidayLabel->setText(Text(facts.HolidayLine));
  const QString almanac = Text(facts.Almanac ? AlmanacLine(*facts.Almanac, voice_, true) : std::string());
  ui_.almanacLabel->setText(almanac);
  ui_.almanacLabel->setToolTip(almanac);
  arrangePanel();
}

// The panel was laid out for Chinese texts of a few characters. English ones are longer: the
// festival follows the date, the lunar date (which names the year and its animal in English,
// standing for the zodiac label) has its row to itself, and the star sign follows the holiday.
void CalendarWindow::arrangePanel() {
  if (!voice_.English()) return;
  constexpr int Gap = 10;
  const auto after = [](const TextLabel* label) { return label->x() + label->width() + Gap; };
  ui_.festivalLabel->move(after(ui_.selectedDateLabel), ui_.festivalLabel->y());
  ui_.starSignLabel->move(after(ui_.holidayLabel), ui_.holidayLabel->y());
  ui_.zodiacLabel->hide();
}

void CalendarWindow::chooseMonth(int month) {
  selection_.Month = month;
  showMonth(ClampedDate(selection_.Year, selection_.Month, selection_.Day));
}

void CalendarWindow::chooseYear(int year) {
  selection_.Year = year;
  showMonth(ClampedDate(selection_.Year, selection_.Month, selection_.Day));
}

void CalendarWindow::convert() {
  const GregorianDate date = pickedDate();
  const LunarDate lunar = calendar_->DateOf(sys_days{date}).value();
  ui_.lunarDateEdit->setText(Text(voice_.names().LunarDateText(lunar)));
}

void CalendarWindow::browse() {
  fillDateMenus();
  showMonth(pickedDate());
}

// The picker goes back to now with the grid; the answer box held the old picker's date.
void CalendarWindow::showToday() {
  const LocalNow now = clock_();
  setPicked(now.Date, now.TimeOfDay);
  ui_.lunarDateEdit->clear();
  browse();
}

// The selection the keys start from: the menus' selection while it names the highlighted day
// (its day may lie past the end of the month, as the month menu keeps it), otherwise the
// highlighted day, which 浏览 and 今天 move without selecting it.
CalendarWindow::Selection CalendarWindow::selectionOfKeys() const {
  const Selection shown{YearOf(selectedDay_), MonthOf(selectedDay_), DayOf(selectedDay_)};
  const bool names = selection_.Year == shown.Year && selection_.Month == shown.Month &&
                     std::min(selection_.Day, DaysInMonth(shown.Year, shown.Month)) == shown.Day;
  return names ? selection_ : shown;
}

void CalendarWindow::select(GregorianDate date) {
  selection_ = {YearOf(date), MonthOf(date), DayOf(date)};
  showMonth(date);
}

void CalendarWindow::stepMonths(int months) {
  const Selection from = selectionOfKeys();
  const std::chrono::year_month to =
      std::chrono::year{from.Year} / std::chrono::month{unsigned(from.Month)} + std::chrono::months{months};
  const int year = int(to.year()), month = int(unsigned(to.month()));
  if (year < FirstGregorianYear || year > LastGregorianYear) return;
  selection_ = {year, month, from.Day};
  showMonth(ClampedDate(year, month, from.Day));
}

void CalendarWindow::stepDays(int days) {
  const GregorianDate to{std::chrono::sys_days(selectedDay_) + std::chrono::days(days)};
  if (YearOf(to) < FirstGregorianYear || YearOf(to) > LastGregorianYear) return;
  select(to);
}

// Home: today's month with today selected, and the picker at now, as 今天 leaves it.
void CalendarWindow::selectToday() {
  const LocalNow now = clock_();
  setPicked(now.Date, now.TimeOfDay);
  select(now.Date);
}

void CalendarWindow::pickSelectedDay() { setPicked(selectedDay_, pickedTimeOfDay_); }

void CalendarWindow::openSolarTerms() {
  solarTerms_->fill(YearOf(pickedDate()));
  solarTerms_->move(pos());
  solarTerms_->open();
}

// Showing the window starts it on today: the picker at the present moment, today selected.
void CalendarWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  guarded([this] {
    const LocalNow now = clock_();
    setPicked(now.Date, now.TimeOfDay);
    selection_ = {YearOf(today_), MonthOf(today_), DayOf(today_)};
    showMonth(pickedDate());
  });
}

// The keys act while the window has the keyboard itself. A control that has it, reached with
// Tab or, for the date box and the picker, with a click, keeps its keys; the others do nothing.
void CalendarWindow::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (focusWidget() == this || focusWidget() == nullptr) {
    for (const KeyAction& action : KeyActions) {
      if (action.key != event->key() || action.modifiers != modifiers) continue;
      guarded([&] { action.run(*this); });
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

// The wheel over the grid turns the months, with Shift held the years; a turn up goes back.
void CalendarWindow::wheelEvent(QWheelEvent* event) {
  if (!GridArea.contains(event->position().toPoint())) {
    event->ignore();
    return;
  }
  // Some systems turn a wheel with Shift held into a sideways turn.
  const QPoint turn = event->angleDelta();
  wheelTurn_ += turn.y() != 0 ? turn.y() : turn.x();
  const int notches = wheelTurn_ / WheelNotch;
  wheelTurn_ %= WheelNotch;
  const int months = (event->modifiers() & Qt::ShiftModifier) ? 12 : 1;
  if (notches != 0) guarded([&] { stepMonths(-notches * months); });
  event->accept();
}

void CalendarWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace nongli
