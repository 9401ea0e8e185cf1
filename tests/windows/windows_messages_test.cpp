// What the program says when it has no console to say it on: started with
// no standard handles (as Explorer starts it), its warnings are kept in
// %TEMP%\vortan-messages.txt (and shown in a box at its end where there is
// a display; the run answers the box).
// clang-format off
#include <windows.h>
// clang-format on

#include <gtest/gtest.h>

#include <string>

#include "host/windows/wide_text.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

struct Box {
  DWORD process;
  HWND window = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  Box& box = *reinterpret_cast<Box*>(found);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  if (process != box.process || std::wstring(title) != L"VORTAN") return TRUE;
  box.window = window;
  return FALSE;
}

// Runs the program with no standard handles and nothing inherited, and
// answers the box it may show at its end.
void RunWithoutConsole(const std::string& folder, const std::wstring& environment) {
  std::wstring line = L"\"" + Wide(VORTAN_BINARY) + L"\" --headless --keys 6";
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(
          nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT,
          const_cast<wchar_t*>(environment.c_str()), WidePath(folder).c_str(), &start, &process)) {
    ADD_FAILURE() << "the program did not start: " << GetLastError();
    return;
  }
  for (int i = 0; i < 600 && WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT; ++i) {
    Box box{process.dwProcessId};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&box));
    if (box.window != nullptr) PostMessageW(box.window, WM_COMMAND, IDOK, 0);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// The environment block of this process with TEMP and TMP set to temp and
// the extra NAME=VALUE settings added.
std::wstring EnvironmentWith(const std::string& temp, const std::wstring& extra) {
  std::wstring block;
  wchar_t* all = GetEnvironmentStringsW();
  for (const wchar_t* v = all; *v != 0; v += wcslen(v) + 1) {
    const std::wstring entry = v;
    if (_wcsnicmp(v, L"TEMP=", 5) == 0 || _wcsnicmp(v, L"TMP=", 4) == 0 ||
        _wcsnicmp(v, L"VORTAN_PAPER=", 13) == 0)
      continue;
    block += entry + L'\0';
  }
  FreeEnvironmentStringsW(all);
  const std::wstring folder = Wide(temp);
  block += L"TEMP=" + folder + L'\0' + L"TMP=" + folder + L'\0';
  if (!extra.empty()) block += extra + L'\0';
  return block + L'\0';
}

TEST(WindowsMessages, WithoutAConsoleAWarningIsKeptInTheMessagesFile) {
  testing::TempFolder temp;
  testing::TempFolder work;
  RunWithoutConsole(work.path(), EnvironmentWith(temp.path(), L"VORTAN_PAPER=legal"));
  EXPECT_EQ(temp.read("vortan-messages.txt"),
            "vortan: VORTAN_PAPER: \"legal\" is not letter or a4; using letter\n");
}

TEST(WindowsMessages, ARunWithNothingToSayLeavesNoMessagesFile) {
  testing::TempFolder temp;
  testing::TempFolder work;
  RunWithoutConsole(work.path(), EnvironmentWith(temp.path(), L""));
  EXPECT_FALSE(temp.exists("vortan-messages.txt"));
}

}  // namespace
}  // namespace vortan
