#include "holidays/safe_text.h"

#include "nongli/text.h"

namespace nongli::inline v2 {
namespace {

unsigned char Byte(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

// The length of the character at the start of `text` when it is one that prints: 0 for a
// control character (C0 but the tab, DEL, and C1, which terminals take as escapes) as for no
// UTF-8 at all.
size_t PrintingLength(std::string_view text) {
  const size_t length = Utf8SequenceLength(text);
  if (length == 1 && ((Byte(text, 0) < 0x20 && text[0] != '\t') || Byte(text, 0) == 0x7F)) return 0;
  if (length == 2 && Byte(text, 0) == 0xC2 && Byte(text, 1) <= 0x9F) return 0;
  return length;
}

}  // namespace

bool IsPlainText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char byte = Byte(text, i);
    if (byte >= 0x20 && byte < 0x7F) {  // most of a file: ASCII that prints
      ++i;
      continue;
    }
    const size_t length = PrintingLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Printable(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const size_t length = PrintingLength(text);
    if (length == 0 || text[0] == '\t') {  // a tab too: it would not show where it is
      const unsigned char byte = Byte(text, 0);
      out += "\\x";
      out += Hex[byte >> 4];
      out += Hex[byte & 0xF];
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

std::string Clipped(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  size_t end = 0;
  while (end < bytes) {
    const size_t length = Utf8SequenceLength(text.substr(end));
    const size_t step = length == 0 ? 1 : length;
    if (end + step > bytes) break;
    end += step;
  }
  return std::string(text.substr(0, end)) + "…";
}

}  // namespace nongli::inline v2
