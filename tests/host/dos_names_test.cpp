#include "host/dos_names.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/machine.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::TempFolder;

int ErrorOf(const DosNames& names, const std::string& name, DosNames::Use use = DosNames::Use::kFile) {
  try {
    names.Resolve(name, use);
  } catch (const MachineError& error) {
    return error.number;
  }
  return 0;
}

class DosNamesTest : public ::testing::Test {
 protected:
  DosNamesTest() {
    std::filesystem::create_directories(root.file("start"));
    std::filesystem::create_directories(root.file("a/Designs"));
    root.write("start/rose.kd", "");
    root.write("start/TULIP.KD", "");
    root.write("a/Designs/Rose.Kd", "");
    settings.startFolder = root.file("start");
    settings.drives['A'] = root.file("a");
    settings.drives['M'] = root.file("missing");
  }

  TempFolder root;
  HostSettings settings;
};

TEST_F(DosNamesTest, MapsDrivesFoldersAndCaseToExistingEntries) {
  DosNames names(settings);
  const std::string start = root.file("start");
  const std::string a = root.file("a");
  const std::map<std::string, std::string> cases = {
      {"ROSE.KD", start + "/rose.kd"},
      {"tulip.kd", start + "/TULIP.KD"},
      {"C:ROSE.KD", start + "/rose.kd"},
      {"\\ROSE.KD", start + "/rose.kd"},
      {"ROSE    .KD", start + "/rose.kd"},
      {"NEW.KD", start + "/NEW.KD"},
      {"A:\\DESIGNS\\ROSE.KD", a + "/Designs/Rose.Kd"},
      {"a:/designs/NEW.KD", a + "/Designs/NEW.KD"},
      {"A:DESIGNS\\..\\DESIGNS\\ROSE.KD", a + "/Designs/../Designs/Rose.Kd"},
  };
  for (const auto& [dosName, path] : cases) {
    EXPECT_EQ(names.Resolve(dosName).Path(), path) << dosName;
  }
}

TEST_F(DosNamesTest, DriveCFollowsItsSetting) {
  settings.drives['C'] = root.file("a");
  DosNames names(settings);
  EXPECT_EQ(names.Resolve("C:\\DESIGNS\\ROSE.KD").Path(), root.file("a/Designs/Rose.Kd"));
  EXPECT_EQ(names.Resolve("ROSE.KD").Path(), root.file("start/rose.kd"));
}

TEST_F(DosNamesTest, RefusesNamesWithTheirErrorNumbers) {
  DosNames names(settings);
  const std::map<std::string, int> cases = {
      {"Q:\\ROSE.KD", kDeviceUnavailable},
      {"M:\\ROSE.KD", kDriveNotReady},
      {"A:\\NOPE\\ROSE.KD", kPathNotFound},
      {"ROSE.KD\\X.KD", kPathNotFound},
      {"..\\ROSE.KD", kPathNotFound},
      {"", kBadFileName},
      {"A:", kBadFileName},
      {"A:\\DESIGNS\\", kBadFileName},
      {"R*SE.KD", kBadFileName},
      {"ROSE?.KD", kBadFileName},
      {"A<B.KD", kBadFileName},
      {"A|B", kBadFileName},
      {"\"A\"", kBadFileName},
      {"A:B:C", kBadFileName},
      {"1:ROSE.KD", kBadFileName},
      {"   .KD", kBadFileName},
      {std::string("RO\0SE.KD", 8), kBadFileName},
  };
  for (const auto& [dosName, number] : cases) {
    EXPECT_EQ(ErrorOf(names, dosName), number) << dosName;
  }
}

TEST_F(DosNamesTest, PatternsKeepWildcardsInTheirLastPartOnly) {
  DosNames names(settings);
  HostName search = names.Resolve("A:\\DESIGNS\\*.K?", DosNames::Use::kPattern);
  EXPECT_EQ(search.folder, root.file("a/Designs"));
  EXPECT_EQ(search.name, "*.K?");
  EXPECT_EQ(ErrorOf(names, "A:\\DES*\\*.KD", DosNames::Use::kPattern), kBadFileName);
  EXPECT_EQ(ErrorOf(names, "NOPE\\*.KD", DosNames::Use::kPattern), kPathNotFound);
}

TEST(HostSettingsTest, ReadsDrivesAndPrinterFromTheEnvironment) {
  const std::map<std::string, std::string> env = {{"VORTAN_DRIVE_A", "/media/floppy"},
                                                  {"VORTAN_DRIVE_D", "designs"},
                                                  {"VORTAN_DRIVE_E", ""},
                                                  {"VORTAN_PRINTER", "/dev/lp0"},
                                                  {"VORTAN_DRIVE_a", "/ignored"}};
  HostSettings settings = ReadHostSettings(
      [&](const std::string& name) -> std::optional<std::string> {
        auto found = env.find(name);
        if (found == env.end()) return std::nullopt;
        return found->second;
      },
      "/home/knit");
  EXPECT_EQ(settings.startFolder, "/home/knit");
  EXPECT_EQ(settings.drives,
            (std::map<char, std::string>{{'A', "/media/floppy"}, {'D', "/home/knit/designs"}}));
  EXPECT_EQ(PrinterPath(settings), "/dev/lp0");
  settings.printer.clear();
  EXPECT_EQ(PrinterPath(settings), "/home/knit/VORTAN.PRN");
}

TEST(HostFileInAnyCase, FindsTheFileWhoseNameDiffersOnlyInCase) {
  TempFolder dir;
  dir.write("ROSE.KD", "r");
  dir.write("Lily.kd", "l");
  dir.write("lily.KD", "l2");
  std::filesystem::create_directory(dir.file("TULIP.KD"));
  const struct {
    std::string asked, found;
  } cases[] = {
      {dir.file("ROSE.KD"), dir.file("ROSE.KD")},       {dir.file("rose.kd"), dir.file("ROSE.KD")},
      {dir.file("LILY.KD"), dir.file("Lily.kd")},       {dir.file("lily.KD"), dir.file("lily.KD")},
      {dir.file("tulip.kd"), dir.file("tulip.kd")},     {dir.file("none.kd"), dir.file("none.kd")},
      {"/nonexistent/rose.kd", "/nonexistent/rose.kd"},
  };
  for (const auto& c : cases) EXPECT_EQ(HostFileInAnyCase(c.asked), c.found) << c.asked;
}

TEST(DosWildcardTest, MatchesNameAndExtensionApart) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.KD", "ROSE.KD", true},       {"*.KD", "ROSE.KBF", false},
      {"*.KD", "ROSE", false},         {"*.*", "ROSE", true},
      {"*.*", "ROSE.KD", true},        {"*", "ROSE", true},
      {"*", "ROSE.KD", false},         {"R?SE.KD", "ROSE.KD", true},
      {"ROSE?.KD", "ROSE.KD", true},   {"RO?E.KD", "ROE.KD", false},
      {"?.KD", "AB.KD", false},        {"*.K?", "ROSE.K", true},
      {"*.K?", "ROSE.KD", true},       {"*.K?", "ROSE.KDB", false},
      {"R*E.KD", "RABBIT.KD", true},   {"rose.kd", "ROSE.KD", true},
      {"*.KD", "rose.kd", true},       {"ROSE.KD", "ROSE.KD", true},
      {"ROSE.KD", "ROSES.KD", false},  {"A.B.C", "A.B", false},
      {"*.KD", "LONGNAME1.KD", false}, {"????????.???", "ABCDEFGH.IJK", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosWildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(DosWildcardTest, KnowsWhichNamesAreDosNames) {
  for (const char* name : {"ROSE.KD", "rose.kd", "ROSE.K$$", "A", "ABCDEFGH.IJK", "V-1_(2)~.{}!"}) {
    EXPECT_TRUE(IsDosName(name)) << name;
  }
  for (const char* name : {"", "ABCDEFGHI", "ROSE.KDXX", ".KD", "ROSE.", "A B.KD", "A.B.C", "CAF\xC3\x89",
                           "A+B", "A[1]", ".", ".."}) {
    EXPECT_FALSE(IsDosName(name)) << name;
  }
}

}  // namespace
}  // namespace vortan
