#include "ui/date_picker.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <string>

#include "rtl/errors.h"

namespace nongli {

namespace {

// Date and time of day as one TDateTime; before 1899-12-30 the time of day counts away
// from zero, as the whole-day part does.
TDateTime Combine(TDateTime day, double timeOfDay) { return day >= 0 ? day + timeOfDay : day - timeOfDay; }

double TimeOfDay(TDateTime value) { return std::fabs(value - std::trunc(value)); }

// The locale's long date format without the weekday name, which the box has no room for.
QString DisplayFormat(const QLocale& locale) {
  QString f = locale.dateFormat(QLocale::LongFormat);
  f.remove(QRegularExpression(QStringLiteral("[ ,]*dddd[ ,]*$")));
  f.remove(QRegularExpression(QStringLiteral("^dddd[ ,]*")));
  return f;
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner, new QDateEdit) {
  QDateEdit* e = Editor();
  e->setCalendarPopup(false);
  e->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  e->setDisplayFormat(DisplayFormat(QLocale()));
  e->setDateRange(QDate(MinYear, 1, 1), QDate(MaxYear, 12, 31));
  QObject::connect(e, &QDateEdit::dateChanged, e, [this](QDate d) { DateEdited(d); });
  SetDateTime(EncodeDate(1899, 12, 30));
}

void TDateTimePicker::SetDateTime(TDateTime value) {
  uint16_t y, m, d;
  DecodeDate(value, y, m, d);
  if (y < MinYear)
    throw EConvertError("Date " + std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) +
                        " is before the first date the picker offers");
  value_ = value;
  updating_ = true;
  Editor()->setDate(QDate(y, m, d));
  updating_ = false;
}

void TDateTimePicker::DateEdited(QDate date) {
  if (updating_ || !date.isValid()) return;
  value_ = Combine(EncodeDate(date.year(), date.month(), date.day()), TimeOfDay(value_));
}

}  // namespace nongli
