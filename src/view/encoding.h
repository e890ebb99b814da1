// The Chinese charsets <-> UTF-8 through iconv, for the byte formats and locales that ask for
// them: texts are UTF-8 everywhere inside. GB2312 is written strictly (a character outside it is
// an error, not GBK bytes another GB2312 reader rejects) and read as GB18030, its superset.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nongli {

// Bytes that are not valid in the source encoding.
class EncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TextEncoding { Utf8, Gb2312, Gbk, Gb18030, Big5 };

// The charset's usual name: UTF-8, GB2312, GBK, GB18030, Big5.
const char* EncodingName(TextEncoding encoding);

// One direction of conversion. Opening one costs far more than a short conversion, so a
// caller that converts many texts keeps one. Not to be shared between threads.
class TextConverter {
 public:
  TextConverter(TextEncoding from, TextEncoding to);
  ~TextConverter();
  TextConverter(const TextConverter&) = delete;
  TextConverter& operator=(const TextConverter&) = delete;

  // Raises EncodingError naming the byte where the input stops being valid.
  std::string Convert(std::string_view input);
  // The first character of a UTF-8 text that the target cannot hold, or "" when it holds all.
  std::string FirstUnconvertible(std::string_view utf8);
  // For messages, which must reach the user whatever they hold: a UTF-8 text converted, each
  // character the target lacks written visibly as <U+9F8D>.
  std::string ConvertShowingMissing(std::string_view utf8);

 private:
  void* handle_;
  TextEncoding from_;
};

// The code point of the UTF-8 character a text starts with (0 for an empty text).
uint32_t CodePointOf(std::string_view character);
// The same in hex, at least four digits: 9F8D for 龍.
std::string CodePointHex(std::string_view character);

// One-off conversions.
std::string Utf8ToGb2312(std::string_view utf8);
std::string Gb2312ToUtf8(std::string_view gb2312);

}  // namespace nongli
