#include "host/installed_machine.hpp"

#include <vector>

#include "host/channel_file.hpp"
#include "host/dos_names.hpp"

namespace vortan {

InstalledMachine::InstalledMachine(std::vector<std::string> installFolders, HostSettings settings,
                                   PrinterSink& printer, std::string commandTail, MachineHooks hooks)
    : HostMachine(std::move(settings), printer, std::move(commandTail), std::move(hooks)),
      installFolders_(std::move(installFolders)) {}

namespace {

// Far more than any manual or picture installed beside the program.
constexpr std::size_t kInstalledTextLimit = 64u << 20;

// Only a plain name is looked for, in any case, and only in the install folder.
std::string ReadInstalled(const std::string& folder, const std::string& name) {
  if (folder.empty() || !IsDosName(name) || !IsHostFolder(folder)) throw MachineError{kFileNotFound};
  const std::string wanted = UpperAscii(name);
  for (const std::string& entry : ListFolder(folder)) {
    const std::string path = folder + "/" + entry;
    if (UpperAscii(entry) != wanted || !IsHostFile(path)) continue;
    return ChannelFile::Open(path, ChannelMode::kBinary)->ReadUpTo(kInstalledTextLimit);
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
