#include "view/quoted.h"

#include <cstdio>


namespace nongli::view {
namespace {

// The length of the UTF-8 sequence at the start of text as Utf8SequenceLength gives it, but 0
// for a C1 control too: those act on terminals like escapes.
std::size_t SequenceLength(std::string_view text) {
  const std::size_t length = Utf8SequenceLength(text);
  if (length == 2 && static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F) return 0;
  return length;
}

std::string Escaped(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned minimum = 0, value = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, value = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, value = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3Fu);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

int DisplayWidth(std::string_view utf8) {
  int columns = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ++columns;
    } else if (byte >= 0xC0) {
      columns += 2;  // the lead byte of a character beyond ASCII; continuation bytes add nothing
    }
  }
  return columns;
}

std::string Quoted(std::string_view input) {
  std::string out = "'";
  int columns = 0;
  while (!input.empty()) {
    const std::size_t length = SequenceLength(input);
    const bool control = length == 1 && (static_cast<unsigned char>(input[0]) < 0x20 || input[0] == 0x7F);
    const std::string shown = length == 0 || control ? Escaped(static_cast<unsigned char>(input[0]))
                                                     : std::string(input.substr(0, length));
    const int width = DisplayWidth(shown);
    if (columns + width > MaxQuotedColumns) {
      out += "…";
      break;
    }
    out += shown;
    columns += width;
    input.remove_prefix(length == 0 ? 1 : length);
  }
  return out + "'";
}

}  // namespace nongli::view
