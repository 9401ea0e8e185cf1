// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include "host/start_folder.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

// Windows has no xdg-user-dir; its documents folder is a known folder.
std::string AskXdgDocuments() {
  return "";
}

std::string LauncherFolder() {
  PWSTR documents = nullptr;
  if (SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents) != S_OK) return "";
  const std::string folder = ProgramPath(documents) + "/VORTAN";
  CoTaskMemFree(documents);
  return folder;
}

Outcome EnterFolder(const std::string& folder) {
  const int made = SHCreateDirectoryExW(nullptr, WidePath(folder).c_str(), nullptr);
  if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) {
    return Failure{0, folder + ": cannot be made"};
  }
  return SetCurrentFolder(folder);
}

Outcome SetCurrentFolder(const std::string& folder) {
  if (!SetCurrentDirectoryW(WidePath(folder).c_str())) return Failure{0, folder + ": no such folder"};
  return Done{};
}

}  // namespace vortan
