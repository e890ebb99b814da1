// GB2312 <-> UTF-8 through iconv. The engine keeps texts as GB2312 bytes; front ends
// convert at the edge. Encoding uses GB18030, whose GB2312 part is byte-identical.
#pragma once

#include <string>
#include <string_view>

namespace nongli {

// Raise EConvertError on bytes that are not valid in the source encoding.
std::string Utf8ToGb(std::string_view utf8);
std::string GbToUtf8(std::string_view gb);

}  // namespace nongli
