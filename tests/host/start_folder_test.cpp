#include "host/start_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/cli.hpp"
#include "support/run_vortan.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::RunVortan;

TEST(DesktopFolder, XdgsAnswerUnlessItIsTheHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  for (const Case& c :
       {Case{"/home/ann/Dokumente", "/home/ann", "/home/ann/Dokumente/VORTAN"},
        Case{"/home/ann/Dokumente/", "/home/ann/", "/home/ann/Dokumente/VORTAN"},
        Case{"/home/ann", "/home/ann", "/home/ann/Documents/VORTAN"},
        Case{"/home/ann/", "/home/ann", "/home/ann/Documents/VORTAN"},
        Case{"", "/home/ann", "/home/ann/Documents/VORTAN"},
        Case{"Documents", "/home/ann", "/home/ann/Documents/VORTAN"}, Case{"/srv/docs", "", ""}}) {
    EXPECT_EQ(DesktopFolder(c.xdg, c.home), c.folder) << c.xdg << " " << c.home;
  }
}

TEST(StartFolder, AFileToOpenGivesItsFolderAndTheNameLoadIsGiven) {
  EXPECT_EQ(SplitFolder("/home/ann/rose.kd").folder, "/home/ann");
  EXPECT_EQ(SplitFolder("/home/ann/rose.kd").name, "rose.kd");
  EXPECT_EQ(SplitFolder("/ROSE.KD").folder, "/");
  EXPECT_EQ(SplitFolder("ROSE.KD").folder, ".");
}

TEST(ParseCli, DesktopTakesTheLaunchersFileAndOpenTakesOne) {
  struct Case {
    std::vector<std::string> args;
    bool desktop;
    std::string open;
    std::string tail;
  };
  for (const Case& c :
       {Case{{"--desktop"}, true, "", ""}, Case{{"--desktop", "/d/ROSE.KD"}, true, "/d/ROSE.KD", ""},
        Case{{"--open", "ROSE.KD", "L"}, false, "ROSE.KD", "L"},
        Case{{"--desktop", "--open", "a.kd"}, true, "a.kd", ""},
        Case{{"--headless", "--open", "a.kd", "--keys", "S"}, false, "a.kd", ""}}) {
    const Result<CliOptions> o = ParseCli(c.args);
    ASSERT_TRUE(o) << o.failure().text;
    EXPECT_EQ(o->desktop, c.desktop) << c.args.back();
    EXPECT_EQ(o->openFile, c.open) << c.args.back();
    EXPECT_EQ(JoinTail(o->tail), c.tail) << c.args.back();
  }
  EXPECT_FALSE(ParseCli({"--open"}));
  EXPECT_FALSE(ParseCli({"--render-print", "a.prn", "b.pdf", "--open", "x.kd"}));
}

// The launcher's way with a fresh home: the first Save lands in ~/Documents/VORTAN.
TEST(VortanBinary, FromTheLauncherTheDesignsGoToTheDocumentsFolder) {
  testing::TempFolder home;
  testing::TempFolder elsewhere;
  const std::string env = "HOME='" + home.path() + "' XDG_CONFIG_HOME='" + home.path() + "/.config'";
  const auto r = RunVortan(elsewhere.path(), env, "--headless --desktop --keys '5S\\BROSE\\R'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(home.file("Documents/VORTAN/ROSE.KD"))) << r.output;
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
  // A documents folder that the user's settings name is taken instead.
  std::filesystem::create_directories(home.file(".config"));
  home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
  const auto named = RunVortan(elsewhere.path(), env, "--headless --desktop --keys '5S\\BLILY\\R'");
  EXPECT_EQ(named.status, 0) << named.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(home.file("Papiere/VORTAN/LILY.KD"))) << named.output;
}

TEST(VortanBinary, OpenLoadsTheDesignAndWorksInItsFolder) {
  testing::TempFolder designs;
  testing::TempFolder elsewhere;
  auto r = RunVortan(designs.path(), "", "--headless --keys '5S\\BROSE\\R'");
  ASSERT_EQ(r.status, 0) << r.output;
  std::filesystem::rename(designs.file("ROSE.KD"), designs.file("rose.kd"));
  // Save with Enter keeps the opened design's name, in the opened file's folder.
  r = RunVortan(elsewhere.path(), "", "--headless --open '" + designs.file("rose.kd") + "' --keys 'S\\R'");
  EXPECT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(std::filesystem::is_regular_file(designs.file("ROSE.KBF"))) << "Save replaced the opened file";
  EXPECT_EQ(designs.read("rose.kd"), designs.read("ROSE.KBF")) << "the saved cells are the opened ones";
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
  // The launcher's way with a file from the file manager: its folder, no documents folder made.
  testing::TempFolder home;
  std::filesystem::remove(designs.file("ROSE.KBF"));
  r = RunVortan(elsewhere.path(), "HOME='" + home.path() + "'",
                "--headless --keys 'S\\R' --desktop '" + designs.file("rose.kd") + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(designs.file("ROSE.KBF")));
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
  r = RunVortan(
      elsewhere.path(), "",
      "--headless --open '" + designs.file("MISSING.KD") + "' --text-dump '" + elsewhere.file("m.txt") + "'");
  EXPECT_NE(elsewhere.read("m.txt").find("File not found"), std::string::npos) << elsewhere.read("m.txt");
}

// The batch commands find their input as Load does, whatever the case of its name.
TEST(VortanBinary, BatchInputsAreFoundWhateverTheirCase) {
  testing::TempFolder dir;
  auto r = RunVortan(dir.path(), "", "--headless --keys '5S\\BROSE\\R'");
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(std::filesystem::is_regular_file(dir.file("ROSE.KD")));
  for (const char* args :
       {"--convert rose.kd rose.png", "--print Rose.Kd colour rose.prn", "--card rose.kd card.svg"}) {
    r = RunVortan(dir.path(), "", args);
    EXPECT_EQ(r.status, 0) << args << ": " << r.output;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("rose.png")));
  r = RunVortan(dir.path(), "", "--render-print ROSE.PRN chart.pdf");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(dir.read("chart.pdf").substr(0, 5), "%PDF-");
  r = RunVortan(dir.path(), "", "--convert lily.kd lily.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("lily.kd"), std::string::npos) << "the name as given: " << r.output;
}

}  // namespace
}  // namespace vortan
