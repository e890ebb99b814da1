#include "view/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace nongli {
namespace {

// iconv's name of a charset, to read it (from) or to write it.
const char* IconvName(TextEncoding encoding, bool reading) {
  switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Gb2312: return reading ? "GB18030" : "GB2312";
    case TextEncoding::Gbk: return "GBK";
    case TextEncoding::Gb18030: return "GB18030";
    case TextEncoding::Big5: return "BIG5";
  }
  return "UTF-8";
}

const char* ShownName(TextEncoding encoding) { return EncodingName(encoding); }

// The length of the UTF-8 character that starts with this byte (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

iconv_t Handle(void* handle) { return static_cast<iconv_t>(handle); }

}  // namespace

const char* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Gb2312: return "GB2312";
    case TextEncoding::Gbk: return "GBK";
    case TextEncoding::Gb18030: return "GB18030";
    case TextEncoding::Big5: return "Big5";
  }
  return "UTF-8";
}

TextConverter::TextConverter(TextEncoding from, TextEncoding to)
    : handle_(iconv_open(IconvName(to, false), IconvName(from, true))), from_(from) {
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

std::string TextConverter::FirstUnconvertible(std::string_view utf8) {
  // Character by character: slow, but only for the rare text with a character the target lacks.
  while (!utf8.empty()) {
    const std::size_t length = std::min(utf8.size(), Utf8Length(static_cast<unsigned char>(utf8.front())));
    try {
      Convert(utf8.substr(0, length));
    } catch (const EncodingError&) {
      return std::string(utf8.substr(0, length));
    }
    utf8.remove_prefix(length);
  }
  return "";
}

std::string TextConverter::ConvertShowingMissing(std::string_view utf8) {
  try {
    return Convert(utf8);
  } catch (const EncodingError&) {
  }
  std::string out;
  while (!utf8.empty()) {
    const std::size_t length = std::min(utf8.size(), Utf8Length(static_cast<unsigned char>(utf8.front())));
    try {
      out += Convert(utf8.substr(0, length));
    } catch (const EncodingError&) {
      out += "<U+" + CodePointHex(utf8.substr(0, length)) + ">";
    }
    utf8.remove_prefix(length);
  }
  return out;
}

uint32_t CodePointOf(std::string_view character) {
  if (character.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  const std::size_t length = std::min(character.size(), Utf8Length(byte(0)));
  uint32_t code = length == 1 ? byte(0) : byte(0) & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

std::string CodePointHex(std::string_view character) {
  if (character.empty()) return "";
  char hex[16];
  std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(CodePointOf(character)));
  return hex;
}

std::string Utf8ToGb2312(std::string_view utf8) {
  return TextConverter(TextEncoding::Utf8, TextEncoding::Gb2312).Convert(utf8);
}

std::string Gb2312ToUtf8(std::string_view gb2312) {
  return TextConverter(TextEncoding::Gb2312, TextEncoding::Utf8).Convert(gb2312);
}

}  // namespace nongli
