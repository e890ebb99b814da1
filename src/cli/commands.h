// The program's commands. Each writes to out and returns the exit status; bad arguments
// raise UsageError.
#pragma once

#include "cli/options.h"
#include "cli/output.h"

namespace nongli::cli {

struct Screen {
  bool Color = false;
  int Columns = 80;
};

int RunMonthView(const Options& options, const Screen& screen, Output& out);
int RunInfo(const Options& options, Output& out);
int RunTerms(const Options& options, Output& out);
int RunConvert(const Options& options, Output& out);
int RunNext(const Options& options, Output& out);
int RunFestivals(const Options& options, Output& out);
int RunIcs(const Options& options, Output& out);
void WriteHelp(Output& out);
void WriteVersion(Output& out);
const char* UsageLine();

}  // namespace nongli::cli
