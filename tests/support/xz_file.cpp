#include "xz_file.h"

#include <lzma.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace nongli::test {
namespace {

// Runs a prepared stream over the whole input and frees it.
std::string Code(lzma_stream& stream, const std::string& input, const std::string& what) {
  std::string output;
  stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
  stream.avail_in = input.size();
  uint8_t buffer[1 << 16];
  lzma_ret rc = LZMA_OK;
  while (rc == LZMA_OK) {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    rc = lzma_code(&stream, LZMA_FINISH);
    output.append(reinterpret_cast<const char*>(buffer), sizeof buffer - stream.avail_out);
  }
  lzma_end(&stream);
  if (rc != LZMA_STREAM_END) throw std::runtime_error(what + ": xz error " + std::to_string(rc));
  return output;
}

}  // namespace

std::string ReadXzFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  const std::string compressed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_stream_decoder(&stream, UINT64_MAX, 0) != LZMA_OK) throw std::runtime_error("xz decoder");
  return Code(stream, compressed, path);
}

void WriteXzFile(const std::string& path, const std::string& content) {
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_easy_encoder(&stream, 9 | LZMA_PRESET_EXTREME, LZMA_CHECK_CRC64) != LZMA_OK) {
    throw std::runtime_error("xz encoder");
  }
  const std::string compressed = Code(stream, content, path);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(compressed.data(), static_cast<std::streamsize>(compressed.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace nongli::test
