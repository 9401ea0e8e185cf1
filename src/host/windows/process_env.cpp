/*
 * Answers questions about the process's surroundings: its working folder, environment variables,
 * path conventions and whether standard output is a console.
 */
#include "host/process_env.hpp"

#include <windows.h>

#include <vector>

#include "host/windows/wide_text.hpp"

namespace vortan {

std::string CurrentFolder() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::vector<wchar_t> buffer(size + 1);
  const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
  // A length that does not fit means the folder changed between the two calls; it then falls back
  // to the relative name.
  if (length == 0 || length >= buffer.size()) return ".";
  std::string folder = ProgramPath(std::wstring_view(buffer.data(), length));
  // The root keeps its slash (C:/); other folders have none at the end.
  if (folder.size() > 3 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
  const std::wstring wideName = Wide(name);
  // Cleared first, so that an older ERROR_ENVVAR_NOT_FOUND is not taken for this call's result.
  SetLastError(ERROR_SUCCESS);
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::vector<wchar_t> value(size);
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  return Utf8(std::wstring_view(value.data(), length));
}

std::string SystemStateHome() {
  return EnvironmentValue("LOCALAPPDATA").value_or("");
}

const char* HomeVariable() {
  return "USERPROFILE";
}

char UserPathSeparator() {
  return '\\';
}

bool FolderNamesIgnoreCase() {
  return true;
}

bool OutputIsTerminal() {
  DWORD mode = 0;
  // GetConsoleMode succeeds for a console handle and fails for a file or pipe.
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

}  // namespace vortan
