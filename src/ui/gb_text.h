// The edge between the engine's GB2312 texts and Qt's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace nongli {

QString GbToQString(std::string_view gb);
std::string QStringToGb(const QString& text);

}  // namespace nongli
