#include "view/messages.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace nongli {
namespace {

constexpr const char* Domain = "nongli";

// The catalogues: installed beside the program (PREFIX/share/locale for PREFIX/bin), or in the
// build tree (build/locale for build/src/cli and build/src/app), or where the build was told to
// install them.
std::string CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate : {folder / ".." / "share" / "locale", folder / ".." / ".." / "locale"}) {
      if (std::filesystem::exists(candidate / "zh_CN" / "LC_MESSAGES" / "nongli.mo", error)) return candidate.string();
    }
  }
  return NONGLI_LOCALE_DIR;
}

}  // namespace

void UseMessageLanguage(Script script, TraditionalStandard standard) {
  const char* language = script == Script::English                 ? "en"
                         : script == Script::Simplified            ? "zh_CN"
                         : standard == TraditionalStandard::HongKong ? "zh_HK:zh_TW"
                                                                     : "zh_TW";
  // gettext follows LANGUAGE only outside the plain C locale; C.UTF-8 keeps the C locale's
  // rules for everything else.
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0) {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  ::setenv("LANGUAGE", language, 1);
  bindtextdomain(Domain, CatalogueFolder().c_str());
  bind_textdomain_codeset(Domain, "UTF-8");
}

std::string Tr(const char* english) { return dgettext(Domain, english); }

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> list(values);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // %N$s with N from 1 to 9.
    if (pattern[i] == '%' && i + 3 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '$' && pattern[i + 3] == 's') {
      const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < list.size()) text += list[index];
      i += 3;
    } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
      text += '%';
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Say(const char* english, std::initializer_list<std::string_view> values) {
  return Format(Tr(english), values);
}

}  // namespace nongli
