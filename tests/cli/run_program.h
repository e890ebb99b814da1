// Runs the built nongli as a user would: arguments, standard input, environment, and where
// standard output goes (a pipe, /dev/full, a pipe nobody reads, a terminal).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace nongli::test {

enum class Sink { Pipe, DevFull, ClosedPipe, Terminal };

struct Invocation {
  std::vector<std::string> Args;
  std::string Input;                              // written to standard input, then closed
  std::map<std::string, std::string> Env;         // added to a clean environment
  Sink Output = Sink::Pipe;
};

struct Result {
  int Status = -1;  // exit status, or 128 + signal
  std::string Out, Err;
};

Result RunNongli(const Invocation& run);

// Sends one line to a running `nongli convert -` and returns the first line it answers
// before its input is closed, or "" after timeoutSeconds.
std::string FirstAnswerWhileInputOpen(const std::string& line, int timeoutSeconds);

}  // namespace nongli::test
