#include "host/program_launch.hpp"

#include <windows.h>
// after windows.h
#include <shellapi.h>

#include "core/machine.hpp"
#include "host/windows/error_map.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

namespace {

// One argument as the started program's CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// Started without a shell: a program named by its path is that file, a bare
// name is looked for on PATH by Windows.
PROCESS_INFORMATION Start(const std::string& program, const std::vector<std::string>& args) {
  const bool byPath = program.find_first_of("/\\") != std::string::npos;
  const std::wstring path = byPath ? WidePath(program) : Wide(program);
  std::wstring line = Quoted(path);
  for (const std::string& arg : args) line += L" " + Quoted(Wide(arg));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(byPath ? path.c_str() : nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started)) {
    ThrowLastError();
  }
  CloseHandle(started.hThread);
  return started;
}

}  // namespace

void ExecProgram(const std::string& program, const std::vector<std::string>& args) {
  const PROCESS_INFORMATION started = Start(program, args);
  CloseHandle(started.hProcess);
  // Windows cannot put a program in this one's place: the new one runs on
  // and this one ends, as if replaced.
  ExitProcess(0);
}

void OpenInViewer(const std::string& path) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", WidePath(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteW's own failures are 32 and below.
  if (result <= 32) throw MachineError{kFileNotFound};
}

void RunAndWait(const std::string& program, const std::vector<std::string>& args) {
  const PROCESS_INFORMATION started = Start(program, args);
  WaitForSingleObject(started.hProcess, INFINITE);
  CloseHandle(started.hProcess);
}

}  // namespace vortan
