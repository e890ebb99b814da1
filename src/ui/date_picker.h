// The date picker: shows the locale's long date format with up-down spin buttons and
// no drop-down calendar. Its value is a TDateTime carrying date and time of day; the
// user changes the date and the time of day stays.
#pragma once

#include <QDateEdit>

#include "rtl/datetime.h"
#include "ui/component.h"

namespace nongli {

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* owner);

  TDateTime DateTime() const { return value_; }
  // Raises EConvertError for a value outside the dates the picker offers.
  void SetDateTime(TDateTime value);

  QDateEdit* Editor() const { return static_cast<QDateEdit*>(Widget()); }

  static constexpr int MinYear = 1601;
  static constexpr int MaxYear = 9999;

 private:
  void DateEdited(QDate date);

  TDateTime value_ = 0;
  bool updating_ = false;
};

}  // namespace nongli
