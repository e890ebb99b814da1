// Bash completion of nongli as a user meets it: the words offered after a TAB for what has
// been typed so far, and every option the program's help names among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "run_program.h"

namespace nongli::test {
namespace {

// The words bash offers when TAB is pressed after the typed words; the last one is the word
// being completed. Words are split as bash splits them, '=' on its own.
std::vector<std::string> Offered(const std::vector<std::string>& typed) {
  Invocation run;
  run.Args = {"-c",
              "source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMPREPLY=(); _nongli; "
              "printf '%s\\n' \"${COMPREPLY[@]}\"",
              "bash", NONGLI_COMPLETION, "nongli"};
  run.Args.insert(run.Args.end(), typed.begin(), typed.end());
  const Result r = RunProgram("/bin/bash", run);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  std::vector<std::string> words = Lines(r.Out);
  std::erase(words, "");
  std::sort(words.begin(), words.end());
  return words;
}

using Words = std::vector<std::string>;

TEST(BashCompletion, OffersCommandsOptionsAndValues) {
  const struct {
    Words Typed;
    Words Offered;  // sorted
  } cases[] = {
      {{""}, {"convert", "festivals", "ics", "info", "next", "terms"}},
      {{"con"}, {"convert"}},
      {{"f"}, {"festivals"}},
      {{"convert", "2024-02-10", ""}, {}},
      {{"--l"}, {"--lang="}},
      {{"--lang", "=", ""}, {"en", "zh-Hans", "zh-Hant"}},
      {{"--lang", "=", "zh"}, {"zh-Hans", "zh-Hant"}},
      {{"--lang=zh"}, {"--lang=zh-Hans", "--lang=zh-Hant"}},
      {{"--lang", "e"}, {"en"}},
      {{"--color", "=", ""}, {"always", "auto", "never"}},
      {{"--encoding", "=", "g"}, {"gb2312"}},
      {{"-d", "to"}, {"today", "tomorrow"}},
      {{"-n", ""}, {}},
      {{"--mo"}, {"--monday", "--months"}},
      {{"convert", "--l"}, {"--lang=", "--lunar"}},
      {{"terms", "2024", "--r"}, {"--raw"}},
      {{"info", "--m"}, {"--midnight"}},
      {{"next", "8-15", "--"}, {"--color", "--color=", "--count=", "--encoding=", "--from=", "--help", "--json",
                                "--lang=", "--version"}},
      {{"next", "--from", "y"}, {"yesterday"}},
      {{"ics", "--j"}, {}},  // ics writes iCalendar, never JSON
      {{"ics", "--a"}, {"--anniversary"}},
      {{"ics", "--lunar"}, {"--lunar-days"}},
      {{"convert", "--ra"}, {}},  // --raw goes with terms only
      {{"-y", ""}, {"convert", "festivals", "ics", "info", "next", "terms"}},
  };
  for (const auto& c : cases) {
    std::string typed;
    for (const std::string& w : c.Typed) typed += "[" + w + "]";
    EXPECT_EQ(Offered(c.Typed), c.Offered) << typed;
  }
}

// Each option `nongli --help` names is offered for its command, or for the month views.
TEST(BashCompletion, OffersEveryOptionOfTheHelp) {
  Invocation help;
  help.Args = {"--help"};
  const Result r = RunProgram(NONGLI_PROGRAM, help);
  ASSERT_EQ(r.Status, 0);
  std::set<std::string> offered;
  for (const char* command : {"", "convert", "info", "terms", "next", "festivals", "ics"}) {
    Words typed;
    if (*command) typed.push_back(command);
    typed.push_back("-");
    for (std::string word : Offered(typed)) {
      if (word.ends_with("=")) word.pop_back();
      offered.insert(word);
    }
  }
  const std::regex option(R"((^|[\s,;(\[|])(-[0-9A-Za-z](?![0-9A-Za-z-])|--[a-z][a-z-]*))");
  std::set<std::string> named;
  for (std::sregex_iterator it(r.Out.begin(), r.Out.end(), option), end; it != end; ++it) named.insert((*it)[2]);
  ASSERT_GE(named.size(), 25u) << r.Out;
  for (const std::string& name : named) EXPECT_TRUE(offered.count(name)) << name << " is in the help, not offered";
}

}  // namespace
}  // namespace nongli::test
