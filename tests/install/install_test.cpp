// The programs installed as a packager installs them, `cmake --install` under a scratch
// DESTDIR with the prefix /usr: every file in its place, the desktop entry and the AppStream
// description clean by the desktop's own validators, the icons at the sizes their folders
// name, and `make uninstall` taking it all away again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "man_page.h"
#include "run_program.h"

namespace nongli::test {
namespace {

namespace fs = std::filesystem;

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr bool WithGui = NONGLI_WITH_GUI;

std::string Text(const fs::path& file) { return FileText(file.string()); }

// Width and height of a PNG, from its header chunk; 0 x 0 for anything else.
std::pair<int, int> PngSize(const fs::path& file) {
  const std::string bytes = Text(file);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto number = [&](size_t at) {
    int n = 0;
    for (size_t i = at; i < at + 4; ++i) n = n * 256 + static_cast<unsigned char>(bytes[i]);
    return n;
  };
  return {number(16), number(20)};
}

// A fresh scratch DESTDIR with the programs installed under /usr in it.
class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "nongli-install-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    destdir_ = pattern;
    Invocation install;
    install.Args = {"--install", NONGLI_BUILD_ROOT, "--prefix", "/usr"};
    install.Env = {{"DESTDIR", destdir_.string()}};
    const Result r = RunProgram(NONGLI_CMAKE, install);
    ASSERT_EQ(r.Status, 0) << r.Out << r.Err;
    installed_ = InstalledFiles(r.Out);
  }

  // The files cmake names as it installs them ("-- Installing: /path").
  static std::set<std::string> InstalledFiles(const std::string& said) {
    std::set<std::string> files;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
      for (const std::string prefix : {"-- Installing: ", "-- Up-to-date: "})
        if (line.starts_with(prefix)) files.insert(line.substr(prefix.size()));
    }
    return files;
  }
  void TearDown() override { fs::remove_all(destdir_); }

  fs::path Installed(const std::string& path) const { return destdir_ / "usr" / path; }

  // A validator run on an installed file; one missing is a failure, for `make` installs it.
  static Result Validate(const char* tool, std::vector<std::string> args) {
    Invocation run;
    run.Args = std::move(args);
    return RunProgram(std::string("/usr/bin/") + tool, run);
  }

  fs::path destdir_;
  std::set<std::string> installed_;  // the files the install named, under destdir_
};

TEST_F(Install, EveryFileInItsPlace) {
  struct File {
    std::string Path;
    bool Gui;
  };
  std::vector<File> files = {
      {"bin/nongli", false},
      {"bin/nongli-gui", true},
      {"share/man/man1/nongli.1", false},
      {"share/man/man1/nongli-gui.1", true},
      {"share/bash-completion/completions/nongli", false},
      {"share/applications/nongli-gui.desktop", true},
      {"share/metainfo/io.github.nongli.nongli.metainfo.xml", true},
      {"share/icons/hicolor/scalable/apps/nongli-gui.svg", true},
  };
  for (int size : IconSizes) {
    files.push_back({"share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/nongli-gui.png", true});
  }
  for (const File& file : files) {
    if (file.Gui && !WithGui) continue;
    EXPECT_TRUE(fs::is_regular_file(Installed(file.Path))) << file.Path;
    EXPECT_TRUE(installed_.count(Installed(file.Path).string())) << file.Path << " not named by the install";
  }
  for (const char* program : {"bin/nongli", "bin/nongli-gui"}) {
    if (!fs::exists(Installed(program))) continue;
    EXPECT_NE(fs::status(Installed(program)).permissions() & fs::perms::owner_exec, fs::perms::none) << program;
  }
}

TEST_F(Install, DesktopEntryIsValidAndNamesTheInstalledIconAndProgram) {
  if (!WithGui) GTEST_SKIP() << "built without the window";
  const fs::path entry = Installed("share/applications/nongli-gui.desktop");
  const Result r = Validate("desktop-file-validate", {entry.string()});
  EXPECT_EQ(r.Status, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out + r.Err, "") << "no errors, warnings or hints";
  const std::string text = Text(entry);
  for (const char* line : {"Categories=Office;Calendar;\n", "Name[zh_CN]=农历\n", "Icon=nongli-gui\n",
                           "Exec=nongli-gui\n", "StartupWMClass=nongli-gui\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_NE(text.find("\nComment[zh_CN]="), std::string::npos);
  EXPECT_TRUE(fs::exists(Installed("share/icons/hicolor/48x48/apps/nongli-gui.png")));
  EXPECT_TRUE(fs::exists(Installed("bin/nongli-gui")));
}

TEST_F(Install, AppStreamDescriptionIsValid) {
  if (!WithGui) GTEST_SKIP() << "built without the window";
  const fs::path metainfo = Installed("share/metainfo/io.github.nongli.nongli.metainfo.xml");
  const Result r = Validate("appstreamcli", {"validate", "--no-net", "--pedantic", metainfo.string()});
  EXPECT_EQ(r.Status, 0) << r.Out << r.Err;
  const std::string text = Text(metainfo);
  for (const char* part : {"<project_license>MIT</project_license>", "<metadata_license>FSFAP</metadata_license>",
                           "<launchable type=\"desktop-id\">nongli-gui.desktop</launchable>", "<description>",
                           "docs/screenshot-2024-02.png</image>"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  // The screenshot it names is the README's.
  EXPECT_TRUE(fs::exists(fs::path(NONGLI_SOURCE_ROOT) / "docs/screenshot-2024-02.png"));
  // The installed tree as a whole: the description and the desktop entry it launches agree.
  const Result tree = Validate("appstreamcli", {"validate-tree", "--no-net", Installed("").string()});
  EXPECT_EQ(tree.Status, 0) << tree.Out << tree.Err;
}

TEST_F(Install, IconsHaveTheSizesTheirFoldersName) {
  if (!WithGui) GTEST_SKIP() << "built without the window";
  for (int size : IconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(Installed("share/icons/hicolor/" + folder + "/apps/nongli-gui.png")), std::pair(size, size))
        << folder;
  }
  EXPECT_NE(Text(Installed("share/icons/hicolor/scalable/apps/nongli-gui.svg")).find("<svg"), std::string::npos);
}

// One version wherever a user or a packager reads one: both programs' --version, the title
// lines of both manual pages, the AppStream release, the pkg-config file and the header.
TEST_F(Install, EveryPartNamesTheProjectsVersion) {
  const std::string version = NONGLI_PROJECT_VERSION;
  for (const std::string program : {"nongli", "nongli-gui"}) {
    const bool gui = program == "nongli-gui";
    if (gui && !WithGui) continue;
    Invocation run;
    run.Args = {"--version"};
    run.Env = {{"QT_QPA_PLATFORM", "offscreen"}};
    const Result r = RunProgram(Installed("bin/" + program).string(), run);
    EXPECT_EQ(r.Status, 0) << program << r.Err;
    EXPECT_EQ(r.Out, program + " " + version + "\n");
    const std::string page = Text(Installed("share/man/man1/" + program + ".1"));
    const std::string title = page.substr(0, page.find('\n'));
    EXPECT_TRUE(title.starts_with(".TH ")) << title;
    EXPECT_NE(title.find(" \"nongli " + version + "\" "), std::string::npos) << title;
  }
  if (WithGui) {
    EXPECT_NE(Text(Installed("share/metainfo/io.github.nongli.nongli.metainfo.xml")).find("<release version=\"" + version + "\""),
              std::string::npos);
  }
  const std::string libdir = NONGLI_INSTALL_LIBDIR;
  EXPECT_NE(Text(Installed(libdir + "/pkgconfig/nongli.pc")).find("\nVersion: " + version + "\n"), std::string::npos);
  EXPECT_NE(Text(Installed("include/nongli/version.h")).find("#define NONGLI_VERSION_STRING \"" + version + "\"\n"),
            std::string::npos);
}

// The manual pages as man shows them: groff has nothing to warn about, and every line of their
// samples and examples shows as it is written.
TEST_F(Install, ManualPagesRenderAsWritten) {
  for (const std::string program : {"nongli", "nongli-gui"}) {
    if (program == "nongli-gui" && !WithGui) continue;
    const fs::path page = Installed("share/man/man1/" + program + ".1");
    const Result warnings = Validate("groff", {"-k", "-man", "-Tutf8", "-ww", "-z", page.string()});
    EXPECT_EQ(warnings.Status, 0) << program;
    EXPECT_EQ(warnings.Err, "") << program;
    Invocation man;
    man.Args = {"-l", page.string()};
    man.Env = {{"LANG", "C.UTF-8"}, {"MANWIDTH", "400"}, {"MANPAGER", "cat"}, {"PAGER", "cat"}};
    const Result shown = RunProgram("/usr/bin/man", man);
    ASSERT_EQ(shown.Status, 0) << program << shown.Err;
    int lines = 0;
    for (const std::vector<std::string>& block : NoFillBlocks(Text(page))) {
      for (const std::string& line : block) {
        const std::size_t text = line.find_first_not_of(' ');
        if (text == std::string::npos || line[0] == '.') continue;
        EXPECT_NE(shown.Out.find(line.substr(text)), std::string::npos) << program << ": " << line;
        ++lines;
      }
    }
    EXPECT_GT(lines, 0) << program;
  }
}

// Every file and folder under a root, as paths relative to it.
std::set<std::string> TreeOf(const fs::path& root) {
  std::set<std::string> paths;
  if (!fs::exists(root)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) paths.insert(fs::relative(entry.path(), root).string());
  return paths;
}

// `make install` without building, into two prefixes of another DESTDIR, one of which holds a
// folder of its own beforehand; `make uninstall` of one prefix takes away exactly what was
// installed there, with the folders that install made, and leaves the other installation and
// everything that was there before as they were.
TEST_F(Install, MakeUninstallRemovesWhatMakeInstallInstalledUnderItsPrefix) {
  const fs::path destdir = destdir_ / "make";
  auto make = [&](std::vector<std::string> args) {
    Invocation run;
    run.Args = {"-s", "-C", NONGLI_SOURCE_ROOT, "BUILD=" NONGLI_BUILD_ROOT, "DESTDIR=" + destdir.string()};
    run.Args.insert(run.Args.end(), args.begin(), args.end());
    return RunProgram("/usr/bin/make", run);
  };
  // The user's own things under prefix A: a folder install writes in, and a file beside ours.
  fs::create_directories(destdir / "a/share/man/man1");
  std::ofstream(destdir / "a/share/man/man1/other.1") << ".TH OTHER 1\n";
  const std::set<std::string> before = TreeOf(destdir / "a");

  for (const char* prefix : {"/a", "/b"}) {
    const Result install = make({"install-built", std::string("PREFIX=") + prefix});
    ASSERT_EQ(install.Status, 0) << install.Out << install.Err;
  }
  // Each prefix has every file cmake installs, and its list. The Python package lies where the
  // interpreter looks under each prefix (/usr: lib/python3/dist-packages, another prefix:
  // lib/python3.X/site-packages): found by its folder's name there.
  auto pythonPackageFile = [&](const char* prefix, const std::string& name) {
    for (const auto& entry : fs::recursive_directory_iterator(destdir / prefix / "lib"))
      if (entry.path().filename() == name && entry.path().parent_path().filename() == "nongli" &&
          entry.path().parent_path().parent_path().filename().string().ends_with("-packages"))
        return true;
    return false;
  };
  for (const char* prefix : {"a", "b"}) {
    for (const std::string& file : installed_) {
      const std::string relative = file.substr((destdir_ / "usr").string().size());
      if (relative.find("-packages/nongli/") != std::string::npos) {
        EXPECT_TRUE(pythonPackageFile(prefix, fs::path(relative).filename().string())) << prefix << relative;
        continue;
      }
      EXPECT_TRUE(fs::exists(destdir / prefix / relative.substr(1))) << prefix << relative;
    }
    EXPECT_TRUE(fs::exists(destdir / prefix / "share/nongli/installed-files")) << prefix;
  }
  const std::set<std::string> b = TreeOf(destdir / "b");

  const Result uninstall = make({"uninstall", "PREFIX=/a"});
  ASSERT_EQ(uninstall.Status, 0) << uninstall.Out << uninstall.Err;
  EXPECT_EQ(TreeOf(destdir / "a"), before);
  EXPECT_EQ(TreeOf(destdir / "b"), b);
  EXPECT_TRUE(fs::exists(destdir / "a/share/man/man1/other.1"));
  // Nothing is left to remove under A; B still can be.
  EXPECT_NE(make({"uninstall", "PREFIX=/a"}).Status, 0) << "nothing left to remove";
  const Result second = make({"uninstall", "PREFIX=/b"});
  ASSERT_EQ(second.Status, 0) << second.Out << second.Err;
  EXPECT_FALSE(fs::exists(destdir / "b"));
}

}  // namespace
}  // namespace nongli::test
