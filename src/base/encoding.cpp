#include "base/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace nongli {
namespace {

const char* IconvName(TextEncoding encoding) { return encoding == TextEncoding::Utf8 ? "UTF-8" : "GB18030"; }
const char* ShownName(TextEncoding encoding) { return encoding == TextEncoding::Utf8 ? "UTF-8" : "GB2312"; }

iconv_t Handle(void* handle) { return static_cast<iconv_t>(handle); }

}  // namespace

TextConverter::TextConverter(TextEncoding from, TextEncoding to)
    : handle_(iconv_open(IconvName(to), IconvName(from))), from_(from) {
  if (Handle(handle_) == reinterpret_cast<iconv_t>(-1)) {
    throw EncodingError(std::string("iconv cannot convert from ") + ShownName(from) + " to " + ShownName(to));
  }
}

TextConverter::~TextConverter() { iconv_close(Handle(handle_)); }

std::string TextConverter::Convert(std::string_view input) {
  iconv(Handle(handle_), nullptr, nullptr, nullptr, nullptr);  // reset the shift state
  std::string out(input.size() * 2 + 8, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  std::size_t done = 0;
  while (true) {
    char* outPtr = out.data() + done;
    std::size_t outLeft = out.size() - done;
    const std::size_t rc = iconv(Handle(handle_), &in, &inLeft, &outPtr, &outLeft);
    done = out.size() - outLeft;
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    throw EncodingError(std::string("Text is not valid ") + ShownName(from_) + " at byte " +
                        std::to_string(input.size() - inLeft));
  }
  out.resize(done);
  return out;
}

std::string Utf8ToGb2312(std::string_view utf8) {
  return TextConverter(TextEncoding::Utf8, TextEncoding::Gb2312).Convert(utf8);
}

std::string Gb2312ToUtf8(std::string_view gb2312) {
  return TextConverter(TextEncoding::Gb2312, TextEncoding::Utf8).Convert(gb2312);
}

}  // namespace nongli
