#include "host/state_folder.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/error_numbers.hpp"
#include "host/process_env.hpp"
#include "host/state_files.hpp"

namespace vortan {

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  return EnvironmentValue(name).value_or("");
}

// Paths are UTF-8 inside the program; on Windows a narrow path would be
// taken in the system's code page instead.
fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

// A relative name of plain parts: nothing leads out of the state folder.
fs::path StatePath(const std::string& name) {
  const std::string folder = StateFolder();
  const fs::path relative = FromUtf8(name);
  if (folder.empty()) throw MachineError{kPathNotFound};
  if (name.empty() || relative.is_absolute() || relative.has_root_name()) throw MachineError{kBadFileName};
  for (const fs::path& part : relative) {
    if (part == ".." || part == ".") throw MachineError{kBadFileName};
  }
  return FromUtf8(folder) / relative;
}

}  // namespace

std::string StateFolder() {
  // XDG base directory rules ignore a relative setting.
  const std::string state = Environment("XDG_STATE_HOME");
  if (!state.empty() && FromUtf8(state).is_absolute()) return Utf8Of(FromUtf8(state) / "vortan");
  const std::string local = SystemStateHome();
  if (!local.empty()) return Utf8Of(FromUtf8(local) / "vortan");
  const std::string home = Environment("HOME");
  if (home.empty()) return "";
  return Utf8Of(FromUtf8(home) / ".local" / "state" / "vortan");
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
  if (!MakePrivateFolders(Utf8Of(path.parent_path()))) throw MachineError{kPathNotFound};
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
