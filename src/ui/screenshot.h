// Pictures of the windows' client areas, drawn without a display.
#pragma once

#include <QString>

#include "ui/form.h"

namespace nongli {

// Writes the form's client area to a PNG file; false when the file cannot be written.
bool SaveClientArea(const TForm& form, const QString& file);

}  // namespace nongli
