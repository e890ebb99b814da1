/*
 * Both directions share one conversion loop around iconv, each with its own descriptor that is
 * opened on a thread's first call and kept until the thread ends.
 */
#include "rtl/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "rtl/errors.h"

namespace nongli {
namespace {

// One descriptor per direction and thread: opening one costs far more than a short conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)), from_(from) {
    // Throwing here skips the destructor, so an invalid handle is never closed.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw EConvertError(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view input) {
    // The descriptor is reused, and a conversion that threw may have left it in mid-sequence.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    std::string out(input.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    size_t done = 0;
    while (true) {
      char* outPtr = out.data() + done;
      size_t outLeft = out.size() - done;
      const size_t rc = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
      done = out.size() - outLeft;
      if (rc != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        // iconv has advanced in and inLeft past what it converted, so the next round continues
        // there and appends at done.
        out.resize(out.size() * 2);
        continue;
      }
      // The unconverted rest gives the offset of the offending sequence: 10 bytes with 4 left
      // reports byte 6.
      throw EConvertError(std::string("Text is not valid ") + from_ + " at byte " +
                          std::to_string(input.size() - inLeft));
    }
    out.resize(done);
    return out;
  }

 private:
  iconv_t handle_;
  const char* from_;
};

}  // namespace

std::string Utf8ToGb(std::string_view utf8) {
  thread_local Converter converter("GB18030", "UTF-8");
  return converter.Convert(utf8);
}

std::string GbToUtf8(std::string_view gb) {
  thread_local Converter converter("UTF-8", "GB18030");
  return converter.Convert(gb);
}

}  // namespace nongli
