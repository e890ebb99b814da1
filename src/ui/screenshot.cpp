#include "ui/screenshot.h"

#include <QPixmap>

namespace nongli {

bool SaveClientArea(const TForm& form, const QString& file) { return form.Widget()->grab().save(file, "PNG"); }

}  // namespace nongli
