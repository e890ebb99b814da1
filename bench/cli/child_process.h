// The terminal program run as a whole process, as a user runs it, with what the kernel counted
// of it: CPU time (user + system) and peak resident memory, from wait4.
#pragma once

#include <string>
#include <vector>

namespace nongli::bench {

struct ChildUsage {
  double CpuSeconds = 0;
  long PeakKilobytes = 0;  // ru_maxrss, kilobytes on Linux
};

// Runs NONGLI_PROGRAM with the arguments, standard input from inputFile (or /dev/null when
// empty) and standard output to /dev/null. False when it could not run or did not exit 0.
bool RunNongli(const std::vector<std::string>& args, const std::string& inputFile, ChildUsage& usage);

}  // namespace nongli::bench
