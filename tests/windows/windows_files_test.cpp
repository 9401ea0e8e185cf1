// What only Windows does to files: names in any case, files open in other
// programs, and folders named in letters outside ASCII.
#include <windows.h>
// The machine's operations, not the Windows calls of these names.
#undef DeleteFile
#undef ReplaceFile

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/channel_file.hpp"
#include "host/dos_names.hpp"
#include "host/machine_fixture.hpp"
#include "host/process_env.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {
namespace {

std::vector<std::string> Listed(const std::string& folder) {
  return ListFolder(folder);
}

bool ExistsAsWide(const std::string& path) {
  return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

class WindowsFilesTest : public HostMachineTest {
 protected:
  void SetUp() override {
    folder.write("ROSE.KD", "old");
    folder.write("ROSE.K$$", "new");
  }
};

TEST_F(WindowsFilesTest, ADesignOpenInAnotherReaderIsReplacedWholeOrKeptWhole) {
  int raised = 0;
  {
    // The program's own channel lets others rename over what it reads.
    const std::unique_ptr<ChannelFile> reader =
        ChannelFile::Open(folder.file("ROSE.KD"), ChannelMode::kBinary);
    raised = RaisedError([&] { machine().ReplaceFile("ROSE.K$$", "ROSE.KD"); });
    EXPECT_EQ(reader->ReadUpTo(16), "old") << "the open file reads on as it was";
  }
  // Windows 10 renames over an open file as POSIX does; Wine and older
  // Windows refuse, and then nothing has changed.
  if (raised == 0) {
    EXPECT_EQ(folder.read("ROSE.KD"), "new");
    EXPECT_FALSE(folder.exists("ROSE.K$$"));
  } else {
    EXPECT_EQ(raised, kPermissionDenied);
    EXPECT_EQ(folder.read("ROSE.KD"), "old");
    EXPECT_EQ(folder.read("ROSE.K$$"), "new");
  }
  RecordProperty("replaced_over_open_file", raised == 0 ? "yes" : "refused");
}

TEST_F(WindowsFilesTest, ADesignHeldWithoutSharingKeepsItsOldContents) {
  HANDLE held = CreateFileW(WidePath(folder.file("ROSE.KD")).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(RaisedError([&] { machine().ReplaceFile("ROSE.K$$", "ROSE.KD"); }), kPermissionDenied);
  CloseHandle(held);
  EXPECT_EQ(folder.read("ROSE.KD"), "old");
  EXPECT_EQ(folder.read("ROSE.K$$"), "new");
}

TEST_F(WindowsFilesTest, ANameInAnotherCaseIsTheStoredFile) {
  machine().DeleteFile("ROSE.KD");
  folder.write("Rose.Kd", "stored");
  machine().OpenBinary("rose.kd", 1);
  EXPECT_EQ(machine().ReadBytes(1, 6), "stored");
  machine().CloseFile(1);
  EXPECT_EQ(machine().FindFirst("*.KD"), "ROSE.KD");
  machine().LinkFile("ROSE.KD", "ROSE.KBF");
  machine().ReplaceFile("ROSE.K$$", "ROSE.KD");
  EXPECT_EQ(Listed(folder.path()), (std::vector<std::string>{"ROSE.KBF", "Rose.Kd"}))
      << "the design keeps the name it is stored under";
  EXPECT_EQ(folder.read("Rose.Kd"), "new");
  EXPECT_EQ(folder.read("ROSE.KBF"), "stored");
  EXPECT_EQ(RaisedError([&] { machine().RenameFile("ROSE.KBF", "rose.kd"); }), kFileAlreadyExists);
}

TEST(WindowsPaths, FoldersOfAnyLettersHoldDesignsAndBackups) {
  testing::TempFolder root;
  const std::string start = root.file("Muster \xC3\xA4\xC3\xB6\xC3\xBC \xD0\x92\xD0\x9E\xD0\xA0");
  const std::string wool = start + "/Wolle \xC3\x9F";
  ASSERT_TRUE(CreateDirectoryW(WidePath(start).c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(WidePath(wool).c_str(), nullptr));
  HostSettings settings;
  settings.startFolder = start;
  settings.drives['A'] = wool;
  MemoryPrinter printer;
  HostMachine machine(settings, printer);

  for (const char* name : {"ROSE.K$$", "A:TULIP.KD"}) {
    machine.OpenNewOutput(name, 1);
    machine.WriteText(1, "new");
    machine.SyncFile(1);
    machine.CloseFile(1);
  }
  machine.SyncFolderOf("ROSE.K$$");
  machine.ReplaceFile("ROSE.K$$", "ROSE.KD");
  machine.LinkFile("ROSE.KD", "ROSE.KBF");
  EXPECT_EQ(machine.FindFirst("*.*"), "ROSE.KBF");
  EXPECT_EQ(machine.FindNext(), "ROSE.KD");
  EXPECT_TRUE(ExistsAsWide(start + "/ROSE.KD"));
  EXPECT_TRUE(ExistsAsWide(wool + "/TULIP.KD"));
  machine.OpenInput("A:\\TULIP.KD", 1);
  EXPECT_EQ(machine.ReadLine(1, 255), "new");
  machine.CloseFile(1);

  // The working folder comes back in the program's own form.
  wchar_t saved[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryW(WidePath(wool).c_str()));
  EXPECT_EQ(CurrentFolder(), wool);
  SetCurrentDirectoryW(saved);
}

}  // namespace
}  // namespace vortan
