/*
 * Converts between GB2312 and the line edit's QString on every call, keeping no copy.
 */
#include "ui/edit.h"

#include "ui/gb_text.h"

namespace nongli {

std::string TEdit::Text() const { return QStringToGb(LineEdit()->text()); }

void TEdit::SetText(const std::string& gb) { LineEdit()->setText(GbToQString(gb)); }

}  // namespace nongli
