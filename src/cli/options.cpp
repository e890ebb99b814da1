#include "cli/options.h"

#include <string_view>

#include "cli/errors.h"
#include "cli/quoted.h"

namespace nongli::cli {
namespace {

bool IsOption(std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

ColorMode ColorModeNamed(const std::string& when) {
  if (when == "auto") return ColorMode::Auto;
  if (when == "always" || when == "yes" || when == "force") return ColorMode::Always;
  if (when == "never" || when == "no" || when == "none") return ColorMode::Never;
  throw UsageError("--color takes auto, always or never, not " + Quoted(when), true);
}

class Reader {
 public:
  Reader(int argc, char** argv) : args_(argv + 1, argv + argc) {}

  Options Read() {
    std::vector<std::string> positional;
    bool onlyArguments = false;
    for (next_ = 0; next_ < args_.size();) {
      const std::string arg = args_[next_++];
      if (onlyArguments || !IsOption(arg)) {
        positional.push_back(arg);
      } else if (arg == "--") {
        onlyArguments = true;
      } else if (arg.rfind("--", 0) == 0) {
        Long(arg);
      } else {
        Short(arg);
      }
    }
    if (!positional.empty()) {
      const std::string& word = positional.front();
      const Command command = word == "convert" ? Command::Convert
                              : word == "info"  ? Command::Info
                              : word == "terms" ? Command::Terms
                                                : Command::Month;
      if (command != Command::Month) positional.erase(positional.begin());
      if (options_.Action == Command::Month) options_.Action = command;
    }
    options_.Arguments = std::move(positional);
    Check();
    return options_;
  }

 private:
  std::string Value(const std::string& option, const std::string& inline_value, bool hasInline) {
    if (hasInline) return inline_value;
    if (next_ >= args_.size()) throw UsageError("option " + option + " needs a value", true);
    return args_[next_++];
  }

  void Long(const std::string& arg) {
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool hasValue = equals != std::string::npos;
    const std::string value = hasValue ? arg.substr(equals + 1) : std::string();
    const auto noValue = [&] {
      if (hasValue) throw UsageError("option " + name + " takes no value", true);
    };
    if (name == "--help") {
      noValue();
      options_.Action = Command::Help;
    } else if (name == "--version") {
      noValue();
      if (options_.Action != Command::Help) options_.Action = Command::Version;
    } else if (name == "--json") {
      noValue();
      options_.Json = true;
    } else if (name == "--raw") {
      noValue();
      options_.Raw = true;
    } else if (name == "--color" || name == "--colour") {
      options_.Color = hasValue ? ColorModeNamed(value) : ColorMode::Always;
    } else if (name == "--encoding") {
      const std::string encoding = Value(name, value, hasValue);
      options_.Encoding = EncodingNamed(encoding);
      if (!options_.Encoding) throw UsageError("unknown encoding " + Quoted(encoding) + "; use gb2312 or utf-8", true);
    } else if (name == "--date") {
      options_.Date = Value(name, value, hasValue);
    } else {
      throw UsageError("unknown option " + Quoted(name), true);
    }
  }

  void Short(const std::string& arg) {
    for (size_t i = 1; i < arg.size(); ++i) {
      switch (arg[i]) {
        case 'h':
          options_.Action = Command::Help;
          break;
        case 'V':
          if (options_.Action != Command::Help) options_.Action = Command::Version;
          break;
        case 'd':
          options_.Date = i + 1 < arg.size() ? arg.substr(i + 1) : Value("-d", "", false);
          return;
        default:
          throw UsageError("unknown option " + Quoted(std::string("-") + arg[i]), true);
      }
    }
  }

  void Check() const {
    const Command action = options_.Action;
    if (action == Command::Help || action == Command::Version) return;
    if (options_.Json && action != Command::Month && action != Command::Info) {
      throw UsageError("--json goes with a month view or info", true);
    }
    if (options_.Raw && action != Command::Terms) throw UsageError("--raw goes with terms", true);
    if (options_.Date && action != Command::Month) throw UsageError("-d goes with a month view", true);
    if (options_.Date && !options_.Arguments.empty()) {
      throw UsageError("-d DATE shows the month of DATE; give no month or year with it", true);
    }
  }

  std::vector<std::string> args_;
  size_t next_ = 0;
  Options options_;
};

}  // namespace

Options ParseOptions(int argc, char** argv) { return Reader(argc, argv).Read(); }

}  // namespace nongli::cli
