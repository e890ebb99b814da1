#include "child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nongli::bench {

bool RunNongli(const std::vector<std::string>& args, const std::string& inputFile, ChildUsage& usage) {
  // The argument vector is made before the fork, so that the child only calls what is safe there.
  std::vector<char*> argv;
  std::string name = "nongli";
  argv.push_back(name.data());
  std::vector<std::string> copies(args);
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string input = inputFile.empty() ? "/dev/null" : inputFile;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int in = ::open(input.c_str(), O_RDONLY);
    const int out = ::open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::execv(NONGLI_PROGRAM, argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage used{};
  if (::wait4(pid, &status, 0, &used) != pid) return false;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  usage.CpuSeconds = seconds(used.ru_utime) + seconds(used.ru_stime);
  usage.PeakKilobytes = used.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace nongli::bench
