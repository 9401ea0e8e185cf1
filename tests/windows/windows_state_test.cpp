// The folder the program keeps its state in between runs, on Windows:
// %LOCALAPPDATA%\vortan, of whatever letters the user's name is made.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <gtest/gtest.h>

#include <string>

#include "core/machine.hpp"
#include "host/state_folder.hpp"
#include "host/windows/wide_text.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

// One environment variable set for the test's life, put back afterwards.
class SetVariable {
 public:
  SetVariable(const wchar_t* name, const wchar_t* value) : name_(name) {
    wchar_t old[32768];
    const DWORD length = GetEnvironmentVariableW(name, old, 32768);
    had_ = length > 0 && length < 32768;
    if (had_) old_ = old;
    SetEnvironmentVariableW(name, value);
  }
  ~SetVariable() { SetEnvironmentVariableW(name_.c_str(), had_ ? old_.c_str() : nullptr); }
  SetVariable(const SetVariable&) = delete;
  SetVariable& operator=(const SetVariable&) = delete;

 private:
  std::wstring name_;
  std::wstring old_;
  bool had_ = false;
};

TEST(WindowsStateFolder, LiesInTheLocalApplicationDataOfAnyName) {
  testing::TempFolder root;
  const std::string local = root.file("J\xC3\xBCrgen \xD0\x90\xD0\xBD\xD1\x8F/AppData/Local");
  ASSERT_TRUE(SHCreateDirectoryExW(nullptr, WidePath(local).c_str(), nullptr) == ERROR_SUCCESS);
  const SetVariable localAppData(L"LOCALAPPDATA", Wide(local).c_str());
  const SetVariable noXdg(L"XDG_STATE_HOME", nullptr);

  EXPECT_EQ(StateFolder(), local + "/vortan");
  WriteStateText("knitting/ROSE.KD", "row 12\r\n");
  WriteStateText("knitting/ROSE.KD", "row 13\r\n");
  EXPECT_EQ(ReadStateText("knitting/ROSE.KD"), "row 13\r\n") << "replaced whole";
  EXPECT_NE(GetFileAttributesW(WidePath(local + "/vortan/knitting/ROSE.KD").c_str()),
            INVALID_FILE_ATTRIBUTES);
  EXPECT_THROW(ReadStateText("..\\outside"), MachineError);
}

}  // namespace
}  // namespace vortan
