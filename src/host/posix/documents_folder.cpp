#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/start_folder.hpp"

namespace vortan {

std::string AskXdgDocuments() {
  FILE* answer = popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r");
  if (answer == nullptr) return "";
  std::string text;
  char buffer[512];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, answer)) > 0 && text.size() < 65536)
    text.append(buffer, n);
  if (pclose(answer) != 0) return "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

Outcome EnterFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Failure{0, folder + ": " + ec.message()};
  return SetCurrentFolder(folder);
}

std::string LauncherFolder() {
  const char* home = std::getenv("HOME");
  return DesktopFolder(AskXdgDocuments(), home == nullptr ? "" : home);
}

Outcome SetCurrentFolder(const std::string& folder) {
  if (chdir(folder.c_str()) != 0) return Failure{0, folder + ": " + std::strerror(errno)};
  return Done{};
}

}  // namespace vortan
