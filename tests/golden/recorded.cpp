#include "recorded.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "xz_file.h"

namespace nongli::test {
namespace {

constexpr const char* BlockMark = "@@ ";

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A line as it shows in a test report: control characters (the CR of a CR LF line) escaped.
std::string Shown(const std::string& line) {
  std::string out;
  for (const char c : line) {
    if (c == '\r') {
      out += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += "\\x" + std::to_string(static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out;
}

std::string Difference(const std::string& where, const std::string& expected, const std::string& actual) {
  return where + "\n  recorded: " + Shown(expected) + "\n  now:      " + Shown(actual);
}

}  // namespace

bool Recording() {
  const char* value = std::getenv("NONGLI_GOLDEN_UPDATE");
  return value != nullptr && std::string(value) == "1";
}

bool SampleOnly() {
#ifdef NONGLI_SANITIZED
  return true;
#else
  return false;
#endif
}

std::string RecordingPath(const std::string& name) { return std::string(NONGLI_GOLDEN_DIR) + "/" + name; }

void ExpectLinesRecorded(const std::string& name, const std::string& heading,
                         const std::vector<ProducedLine>& produced, std::size_t completeCount) {
  if (Recording()) {
    ASSERT_FALSE(SampleOnly()) << "record from the plain build";
    ASSERT_EQ(produced.size(), completeCount);
    std::string content = "# " + heading + "\n";
    for (std::size_t i = 0; i < produced.size(); ++i) {
      ASSERT_EQ(produced[i].Index, i);
      content += produced[i].Text + "\n";
    }
    WriteXzFile(RecordingPath(name), content);
    return;
  }
  std::vector<std::string> recorded = SplitLines(ReadXzFile(RecordingPath(name)));
  ASSERT_FALSE(recorded.empty()) << name;
  recorded.erase(recorded.begin());  // the heading
  ASSERT_EQ(recorded.size(), completeCount) << name << " holds another number of lines than its inputs";
  std::size_t differing = 0;
  std::string first;
  for (const ProducedLine& line : produced) {
    ASSERT_LT(line.Index, recorded.size());
    if (line.Text == recorded[line.Index]) continue;
    if (differing++ == 0) {
      first = Difference(name + " line " + std::to_string(line.Index + 1) + ", input " + line.Input,
                         recorded[line.Index], line.Text);
    }
  }
  EXPECT_EQ(differing, 0u) << differing << " of " << produced.size() << " lines differ; the first:\n" << first;
}

void ExpectBlocksRecorded(const std::string& name, const std::string& heading,
                          const std::vector<ProducedBlock>& produced) {
  if (Recording()) {
    ASSERT_FALSE(SampleOnly()) << "record from the plain build";
    std::string content = "# " + heading + "\n";
    for (const ProducedBlock& block : produced) {
      ASSERT_TRUE(block.Output.empty() || block.Output.back() == '\n') << block.Command << " ends without a newline";
      content += BlockMark + block.Command + "\n" + block.Output;
    }
    WriteXzFile(RecordingPath(name), content);
    return;
  }
  // Command -> its recorded lines.
  std::map<std::string, std::vector<std::string>> recorded;
  std::vector<std::string>* current = nullptr;
  const std::vector<std::string> lines = SplitLines(ReadXzFile(RecordingPath(name)));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].rfind(BlockMark, 0) == 0) {
      current = &recorded[lines[i].substr(std::string(BlockMark).size())];
    } else {
      ASSERT_NE(current, nullptr) << name << ": text before the first command";
      current->push_back(lines[i]);
    }
  }
  if (!SampleOnly()) {
    EXPECT_EQ(recorded.size(), produced.size()) << name << ": another set of commands was recorded";
  }

  std::size_t differing = 0;
  std::ostringstream report;
  for (const ProducedBlock& block : produced) {
    const auto found = recorded.find(block.Command);
    if (found == recorded.end()) {
      ADD_FAILURE() << name << ": nothing recorded for " << block.Command;
      continue;
    }
    const std::vector<std::string>& expected = found->second;
    const std::vector<std::string> actual = SplitLines(block.Output);
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
      const std::string e = i < expected.size() ? expected[i] : "(no line)";
      const std::string a = i < actual.size() ? actual[i] : "(no line)";
      if (e == a) continue;
      if (differing++ < 5) report << Difference(block.Command + ", line " + std::to_string(i + 1), e, a) << "\n";
      break;
    }
  }
  EXPECT_EQ(differing, 0u) << differing << " of " << produced.size() << " outputs of " << name
                           << " differ; the first differing line of each (up to five):\n"
                           << report.str();
}

}  // namespace nongli::test
