// Whole files compressed with xz (liblzma), for recorded outputs kept in the source tree.
#pragma once

#include <string>

namespace nongli::test {

// The decompressed content; raises std::runtime_error when the file is missing or broken.
std::string ReadXzFile(const std::string& path);

// Compresses with the xz preset 9e and replaces the file.
void WriteXzFile(const std::string& path, const std::string& content);

}  // namespace nongli::test
