#include "host/state_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/error_numbers.hpp"

namespace vortan {

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// A relative name of plain parts: nothing leads out of the state folder.
fs::path StatePath(const std::string& name) {
  const std::string folder = StateFolder();
  const fs::path relative(name);
  if (folder.empty()) throw MachineError{kPathNotFound};
  if (name.empty() || relative.is_absolute() || relative.has_root_name()) throw MachineError{kBadFileName};
  for (const fs::path& part : relative) {
    if (part == ".." || part == ".") throw MachineError{kBadFileName};
  }
  return fs::path(folder) / relative;
}

}  // namespace

std::string StateFolder() {
  // The base directory specification ignores a relative setting.
  const std::string state = Environment("XDG_STATE_HOME");
  if (!state.empty() && fs::path(state).is_absolute()) return (fs::path(state) / "vortan").string();
#ifdef _WIN32
  const std::string local = Environment("LOCALAPPDATA");
  if (!local.empty()) return (fs::path(local) / "vortan").string();
#endif
  const std::string home = Environment("HOME");
  if (home.empty()) return "";
  return (fs::path(home) / ".local" / "state" / "vortan").string();
}

std::string ReadStateText(const std::string& name) {
  const fs::path path = StatePath(name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw MachineError{kFileNotFound};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw MachineError{kPermissionDenied};
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw MachineError{kDeviceIoError};
  return text;
}

void WriteStateText(const std::string& name, const std::string& text) {
  const fs::path path = StatePath(name);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw MachineError{kPathNotFound};
  fs::path work = path;
  work += ".new";
  {
    std::ofstream out(work, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      fs::remove(work, ec);
      throw MachineError{kPermissionDenied};
    }
  }
  fs::rename(work, path, ec);
  if (ec) {
    fs::remove(work, ec);
    throw MachineError{kPermissionDenied};
  }
}

}  // namespace vortan
