#include "host/start_folder.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vortan {

namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DesktopFolder(const std::string& xdgDocuments, const std::string& home) {
  const std::string h = WithoutTrailingSlashes(home);
  if (h.empty()) return "";
  const std::string documents = WithoutTrailingSlashes(xdgDocuments);
  const bool asked = !documents.empty() && documents.front() == '/' && documents != h;
  return (asked ? documents : h + "/Documents") + "/VORTAN";
}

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
  if (chdir(folder.c_str()) != 0) return Failure{0, folder + ": " + std::strerror(errno)};
  return Done{};
}

FileInFolder SplitFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string EnterStartFolder(bool desktop, const std::string& openFile, std::ostream& messages) {
  // A file to open brings its own folder: the documents folder is not made for it.
  if (desktop && openFile.empty()) {
    const char* home = std::getenv("HOME");
    const std::string folder = DesktopFolder(AskXdgDocuments(), home == nullptr ? "" : home);
    if (folder.empty()) {
      messages << "vortan: no home folder; working in the current folder\n";
    } else if (const Outcome entered = EnterFolder(folder); !entered) {
      messages << "vortan: " << entered.failure().text << "; working in the current folder\n";
    }
  }
  if (openFile.empty()) return "";
  const FileInFolder file = SplitFolder(openFile);
  if (chdir(file.folder.c_str()) != 0) {
    messages << "vortan: " << file.folder << ": " << std::strerror(errno) << '\n';
    return "";
  }
  return file.name;
}

}  // namespace vortan
