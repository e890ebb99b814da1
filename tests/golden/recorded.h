// Outputs of the programs recorded in tests/golden/data, and their comparison with what the
// programs print now. With NONGLI_GOLDEN_UPDATE=1 in the environment (`make golden`) the
// tests write the recordings afresh instead of comparing: for a change meant to alter an
// output, whose diff is then reviewed like code.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nongli::test {

// True when the recordings are to be written rather than compared.
bool Recording();

// Whether this build compares a sample only (the sanitized build, whose programs run
// several times slower).
bool SampleOnly();

// The path of a recording in the data folder.
std::string RecordingPath(const std::string& name);

// One line of output and what produced it (shown with a difference).
struct ProducedLine {
  std::size_t Index;  // line number in the complete recording, from 0
  std::string Input;
  std::string Text;
};

// A recording of one line per input line, in input order. Compares the produced lines with the
// recorded lines of the same index; reports the first difference with its input and how many
// lines differ. Recording writes the produced lines, which must then be complete.
void ExpectLinesRecorded(const std::string& name, const std::string& heading,
                         const std::vector<ProducedLine>& produced, std::size_t completeCount);

// A recording of blocks: each the whole output of one command, under a line "@@ command".
struct ProducedBlock {
  std::string Command;
  std::string Output;
};

// Compares each produced block with the recorded block of the same command (every recorded
// command must be among them unless only a sample runs); reports the first differing line of
// each differing block. Recording writes the blocks in the order given.
void ExpectBlocksRecorded(const std::string& name, const std::string& heading, const std::vector<ProducedBlock>& produced);

}  // namespace nongli::test
