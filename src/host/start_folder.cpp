#include "host/start_folder.hpp"

#include "host/host_file_ops.hpp"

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

FileInFolder SplitFolder(const std::string& path) {
  const std::size_t slash = LastFolderSeparator(path);
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string EnterStartFolder(bool desktop, const std::string& openFile, std::ostream& messages) {
  // A file to open brings its own folder: the documents folder is not made for it.
  if (desktop && openFile.empty()) {
    const std::string folder = LauncherFolder();
    if (folder.empty()) {
      messages << "vortan: no home folder; working in the current folder\n";
    } else if (const Outcome entered = EnterFolder(folder); !entered) {
      messages << "vortan: " << entered.failure().text << "; working in the current folder\n";
    }
  }
  if (openFile.empty()) return "";
  const FileInFolder file = SplitFolder(openFile);
  if (const Outcome entered = SetCurrentFolder(file.folder); !entered) {
    messages << "vortan: " << entered.failure().text << '\n';
    return "";
  }
  return file.name;
}

}  // namespace vortan
