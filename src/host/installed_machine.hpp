#pragma once

#include <string>
#include <vector>

#include "host/host_machine.hpp"

namespace vortan {

// The host machine that also reads the program's installed files, from the
// first of its folders that has the file.
class InstalledMachine : public HostMachine {
 public:
  InstalledMachine(std::vector<std::string> installFolders, HostSettings settings, PrinterSink& printer,
                   std::string commandTail = "", MachineHooks hooks = {});

  std::string InstalledText(const std::string& name) override;

 private:
  std::vector<std::string> installFolders_;
};

}  // namespace vortan
