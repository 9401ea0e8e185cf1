#include "host/installed_machine.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/dos_names.hpp"
#include "host/errno_map.hpp"

namespace vortan {

InstalledMachine::InstalledMachine(std::vector<std::string> installFolders, HostSettings settings,
                                   PrinterSink& printer, std::string commandTail, MachineHooks hooks)
    : PosixMachine(std::move(settings), printer, std::move(commandTail), std::move(hooks)),
      installFolders_(std::move(installFolders)) {}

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
  for (const std::string& folder : installFolders_) {
    try {
      return ReadInstalled(folder, name);
    } catch (const MachineError& e) {
      if (e.number != kFileNotFound) throw;
    }
  }
  throw MachineError{kFileNotFound};
}

}  // namespace vortan
