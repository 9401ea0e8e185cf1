#include "host/installed_machine.hpp"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/dos_names.hpp"
#include "host/errno_map.hpp"

namespace vortan {

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return "";
  std::string file(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash == 0 ? 1 : slash);
}

InstalledMachine::InstalledMachine(std::string installFolder, HostSettings settings, PrinterSink& printer,
                                   std::string commandTail, MachineHooks hooks)
    : PosixMachine(std::move(settings), printer, std::move(commandTail), std::move(hooks)),
      installFolder_(std::move(installFolder)) {}

namespace {

// Only a plain name is looked for, in any case, and only in the install folder.
std::string ReadInstalled(const std::string& folder, const std::string& name) {
  if (folder.empty() || !IsDosName(name) || !IsHostFolder(folder)) throw MachineError{kFileNotFound};
  const std::string wanted = UpperAscii(name);
  for (const std::string& entry : ListFolder(folder)) {
    const std::string path = folder + "/" + entry;
    if (UpperAscii(entry) != wanted || !IsHostFile(path)) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MachineError{ErrnoToError(errno)};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw MachineError{kDeviceIoError};
    return text;
  }
  throw MachineError{kFileNotFound};
}

}  // namespace

std::string InstalledMachine::InstalledText(const std::string& name) {
  return ReadInstalled(installFolder_, name);
}

}  // namespace vortan
