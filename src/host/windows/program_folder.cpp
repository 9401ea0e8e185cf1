/*
 * Finds the folder of the running program by cutting its full path at the last slash, or gives an
 * empty string on failure.
 */
#include <windows.h>

#include <vector>

#include "host/install_layout.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

std::string ProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    // A full buffer means a cut path, so the size doubles: 260, 520, 1040.
    if (length < path.size()) {
      const std::string file = ProgramPath(std::wstring_view(path.data(), length));
      const std::size_t slash = file.rfind('/');
      return slash == std::string::npos ? "" : file.substr(0, slash);
    }
    if (path.size() >= 32768) return "";
    path.resize(path.size() * 2);
  }
}

}  // namespace vortan
