#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/channel_file.hpp"
#include "host/machine_fixture.hpp"

namespace vortan {
namespace {

TEST_F(HostMachineTest, WrittenLinesReadBackWithoutTheirEnds) {
  Machine& m = machine();
  m.OpenOutput("NOTES.TXT", 1);
  m.WriteLine(1, "ONE");
  m.WriteText(1, "TWO");
  m.WriteLine(1, "");
  m.SyncFile(1);
  m.CloseFile(1);
  EXPECT_EQ(folder.read("NOTES.TXT"), "ONE\r\nTWO\r\n");

  m.OpenInput("notes.txt", 1);
  EXPECT_FALSE(m.AtEnd(1));
  EXPECT_EQ(m.ReadLine(1, 1000), "ONE");
  EXPECT_EQ(m.ReadLine(1, 1000), "TWO");
  EXPECT_TRUE(m.AtEnd(1));
  EXPECT_EQ(RaisedError([&] { m.ReadLine(1, 1000); }), kInputPastEnd);
  m.CloseFile(1);
}

TEST_F(HostMachineTest, ReadLineTakesEveryLineEnd) {
  folder.write("MIXED.TXT", "A\nB\r\nC\rD\r\n\r\nE");
  Machine& m = machine();
  m.OpenInput("MIXED.TXT", 1);
  for (const char* line : {"A", "B", "C", "D", "", "E"}) EXPECT_EQ(m.ReadLine(1, 1000), line);
  EXPECT_TRUE(m.AtEnd(1));
  m.CloseFile(1);
}

TEST_F(HostMachineTest, ReadCharsTakesExactlyCountBytesOr62) {
  folder.write("DATA.KD", std::string("AB\r\nC\0\x1A", 7));
  Machine& m = machine();
  m.OpenInput("DATA.KD", 1);
  EXPECT_EQ(m.ReadChars(4, 1), "AB\r\n");
  EXPECT_EQ(m.ReadChars(0, 1), "");
  EXPECT_EQ(RaisedError([&] { m.ReadChars(4, 1); }), kInputPastEnd);
  EXPECT_TRUE(m.AtEnd(1));
  m.CloseFile(1);

  m.OpenBinary("DATA.KD", 1);
  EXPECT_EQ(m.ReadBytes(1, 7), std::string("AB\r\nC\0\x1A", 7));
  EXPECT_TRUE(m.AtEnd(1));
  EXPECT_EQ(RaisedError([&] { m.ReadBytes(1, 1); }), kInputPastEnd);
  m.CloseFile(1);
}

TEST_F(HostMachineTest, LongReadsCrossTheReadBuffer) {
  std::string grid(32400, '\0');
  for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = static_cast<char>(i % 16);
  folder.write("BIG.KD", std::string(32, 'H') + grid);
  Machine& m = machine();
  m.OpenInput("BIG.KD", 1);
  EXPECT_EQ(m.ReadChars(32, 1), std::string(32, 'H'));
  EXPECT_EQ(m.ReadChars(32400, 1), grid);
  EXPECT_TRUE(m.AtEnd(1));
  m.CloseFile(1);
}

TEST_F(HostMachineTest, TheOneChannelGuardsItsUse) {
  folder.write("A.TXT", "X\r\n");
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.ReadLine(1, 1000); }), kBadFileNumber);
  EXPECT_EQ(RaisedError([&] { m.WriteText(1, "X"); }), kBadFileNumber);
  EXPECT_EQ(RaisedError([&] { m.CloseFile(1); }), 0);
  m.OpenInput("A.TXT", 1);
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("B.TXT", 1); }), kFileAlreadyOpen);
  EXPECT_EQ(RaisedError([&] { m.WriteText(1, "X"); }), kBadFileMode);
  m.CloseFile(1);
  m.OpenOutput("B.TXT", 2);
  EXPECT_EQ(RaisedError([&] { m.ReadLine(1, 1000); }), kBadFileMode);
  m.CloseFile(1);
  EXPECT_EQ(RaisedError([&] { m.AtEnd(1); }), kBadFileNumber);
}

TEST_F(HostMachineTest, OpeningFailsWithTheNumberOfTheCause) {
  std::filesystem::create_directory(folder.file("SUB"));
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.OpenInput("NONE.KD", 1); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { m.OpenBinary("NONE.PCX", 1); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("NOPE\\NEW.KD", 1); }), kPathNotFound);
  EXPECT_EQ(RaisedError([&] { m.OpenInput("SUB", 1); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("SUB", 1); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("BAD?.KD", 1); }), kBadFileName);
  // A failed open leaves the channel free.
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("NEW.KD", 1); }), 0);
  m.CloseFile(1);
}

TEST_F(HostMachineTest, OutputReplacesTheFileWhateverItsCase) {
  folder.write("rose.kd", "OLD CONTENTS");
  Machine& m = machine();
  m.OpenOutput("ROSE.KD", 1);
  m.WriteText(1, "NEW");
  m.CloseFile(1);
  EXPECT_EQ(folder.read("rose.kd"), "NEW");
  EXPECT_FALSE(folder.exists("ROSE.KD"));
}

TEST_F(HostMachineTest, AFullDiscFailsTheWrite) {
  settings.drives['X'] = "/dev";
  Machine& m = machine();
  m.OpenOutput("X:\\FULL", 1);
  EXPECT_EQ(RaisedError([&] { m.WriteText(1, std::string(100, 'A')); }), kDiscFull);
  EXPECT_EQ(RaisedError([&] { m.WriteLine(1, ""); }), kDiscFull);
  m.CloseFile(1);
}

TEST_F(HostMachineTest, AWriteProtectedFolderRefusesNewFiles) {
  // Root writes through any permission bits; the mapping itself is checked
  // in the errno table.
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  std::filesystem::create_directory(folder.file("RO"));
  chmod(folder.file("RO").c_str(), 0555);
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("RO\\NEW.KD", 1); }), kPermissionDenied);
  chmod(folder.file("RO").c_str(), 0755);
}

TEST_F(HostMachineTest, SyncsTheFolderOfAName) {
  std::filesystem::create_directory(folder.file("Designs"));
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.SyncFolderOf("DESIGNS\\ROSE.KD"); }), 0);
  EXPECT_EQ(RaisedError([&] { m.SyncFolderOf("NOPE\\ROSE.KD"); }), kPathNotFound);
  EXPECT_EQ(RaisedError([&] { m.SyncFile(1); }), kBadFileNumber);
}

TEST_F(HostMachineTest, RenameNeverReplacesAFile) {
  folder.write("ROSE.KD", "new");
  folder.write("ROSE.KBF", "backup");
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.RenameFile("ROSE.KD", "ROSE.KBF"); }), kFileAlreadyExists);
  EXPECT_EQ(RaisedError([&] { m.RenameFile("rose.kd", "ROSE.KD"); }), kFileAlreadyExists);
  EXPECT_EQ(RaisedError([&] { m.RenameFile("NONE.KD", "ANY.KD"); }), kFileNotFound);
  EXPECT_EQ(folder.read("ROSE.KD"), "new");
  EXPECT_EQ(folder.read("ROSE.KBF"), "backup");

  m.DeleteFile("rose.kbf");
  EXPECT_FALSE(folder.exists("ROSE.KBF"));
  m.RenameFile("ROSE.KD", "ROSE.KBF");
  EXPECT_EQ(folder.read("ROSE.KBF"), "new");
  EXPECT_FALSE(folder.exists("ROSE.KD"));
  EXPECT_EQ(RaisedError([&] { m.DeleteFile("ROSE.KD"); }), kFileNotFound);
}

TEST_F(HostMachineTest, FindListsMatchingDosNamesInCapitalsInOrder) {
  for (const char* name : {"tulip.kd", "Rose.KD", "ROSE.KD", "rose.kbf", "LONGNAME1.KD", "a.b.kd",
                           "notes.kdx", "caf\xC3\xA9.kd"}) {
    folder.write(name, "");
  }
  std::filesystem::create_directories(folder.file("SUB.KD/Deep"));
  folder.write("SUB.KD/Deep/iris.kd", "");
  Machine& m = machine();
  EXPECT_EQ(m.FindFirst("*.KD"), "ROSE.KD");
  EXPECT_EQ(m.FindNext(), "TULIP.KD");
  EXPECT_EQ(m.FindNext(), "");
  EXPECT_EQ(m.FindNext(), "");
  EXPECT_EQ(m.FindFirst("R*.*"), "ROSE.KBF");
  EXPECT_EQ(m.FindNext(), "ROSE.KD");
  EXPECT_EQ(m.FindFirst("ROSE.KD"), "ROSE.KD");
  EXPECT_EQ(m.FindFirst("*.XYZ"), "");
  EXPECT_EQ(m.FindFirst("sub.kd\\deep\\*.kd"), "IRIS.KD");
  EXPECT_EQ(RaisedError([&] { m.FindFirst("NOPE\\*.KD"); }), kPathNotFound);
  EXPECT_EQ(RaisedError([&] { m.FindFirst("Q:\\*.KD"); }), kDeviceUnavailable);
}

TEST_F(HostMachineTest, ReadLineCutsALineLongerThanItsLimit) {
  folder.write("LONG.AUT", std::string(5000, 'a') + "\r\nnext\r\n");
  Machine& m = machine();
  m.OpenInput("LONG.AUT", 1);
  EXPECT_EQ(m.ReadLine(1, 100), std::string(101, 'a')) << "one more than the limit tells it was longer";
  EXPECT_EQ(m.ReadLine(1, 100), "next");
  EXPECT_TRUE(m.AtEnd(1));
  m.CloseFile(1);
}

TEST_F(HostMachineTest, ReadersOpenOnlyRegularFilesAndNeverWait) {
  ASSERT_EQ(mkfifo(folder.file("PIPE.KD").c_str(), 0600), 0);
  settings.drives['X'] = "/dev";
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.OpenInput("PIPE.KD", 1); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { m.OpenBinary("PIPE.KD", 1); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { m.OpenInput("X:\\ZERO", 1); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { m.OpenOutput("PIPE.KD", 1); }), kDeviceUnavailable)
      << "no reader: refused at once";
  EXPECT_EQ(RaisedError([&] { m.OpenInput("NONE.KD", 1); }), kFileNotFound) << "the channel is free";
}

TEST_F(HostMachineTest, AWorkFileIsAlwaysNewAndNeverALink) {
  testing::TempFolder outside;
  folder.write("OLD.K$$", "old");
  std::filesystem::create_symlink(outside.file("target"), folder.file("LINK.K$$"));
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.OpenNewOutput("OLD.K$$", 1); }), kFileAlreadyExists);
  EXPECT_EQ(RaisedError([&] { m.OpenNewOutput("LINK.K$$", 1); }), kFileAlreadyExists);
  EXPECT_FALSE(std::filesystem::exists(outside.file("target")));
  EXPECT_EQ(folder.read("OLD.K$$"), "old");
  m.OpenNewOutput("NEW.K$$", 1);
  m.WriteText(1, "new");
  m.CloseFile(1);
  EXPECT_EQ(folder.read("NEW.K$$"), "new");
}

TEST_F(HostMachineTest, ReplaceRenamesOverAFileAndLinkKeepsBothNames) {
  folder.write("A.KD", "old");
  folder.write("A.K$$", "new");
  Machine& m = machine();
  m.LinkFile("A.KD", "A.KBF");
  EXPECT_EQ(folder.read("A.KBF"), "old");
  EXPECT_EQ(folder.read("A.KD"), "old");
  EXPECT_EQ(RaisedError([&] { m.LinkFile("A.KD", "A.KBF"); }), kFileAlreadyExists);
  EXPECT_EQ(RaisedError([&] { m.RenameFile("A.K$$", "A.KD"); }), kFileAlreadyExists) << "as DOS renames";
  m.ReplaceFile("A.K$$", "A.KD");
  EXPECT_EQ(folder.read("A.KD"), "new");
  EXPECT_EQ(folder.read("A.KBF"), "old");
  EXPECT_FALSE(folder.exists("A.K$$"));
  EXPECT_EQ(RaisedError([&] { m.ReplaceFile("A.K$$", "A.KD"); }), kFileNotFound);
}

TEST_F(HostMachineTest, ACopyIsWholeOrNotThere) {
  std::string bytes(100000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  folder.write("BIG.KD", bytes);
  CopyHostFile(folder.file("BIG.KD"), folder.file("BIG.KBF"));
  EXPECT_EQ(folder.read("BIG.KBF"), bytes);
  ASSERT_EQ(mkfifo(folder.file("PIPE").c_str(), 0600), 0);
  EXPECT_EQ(RaisedError([&] { CopyHostFile(folder.file("PIPE"), folder.file("PIPE.KBF")); }), kFileNotFound);
  EXPECT_FALSE(folder.exists("PIPE.KBF"));
  EXPECT_EQ(RaisedError([&] { CopyHostFile(folder.file("BIG.KD"), folder.file("BIG.KBF")); }),
            kFileAlreadyExists);
}

}  // namespace
}  // namespace vortan
