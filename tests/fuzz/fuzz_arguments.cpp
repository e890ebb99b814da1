// The command line on any arguments (the input split at NUL bytes): the parser never crashes
// and refuses only with a usage error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/errors.h"
#include "cli/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words = {"nongli"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  try {
    nongli::cli::ParseOptions(static_cast<int>(words.size()), argv.data());
  } catch (const nongli::cli::UsageError&) {
  }
  return 0;
}
