#pragma once

#include <string>

#include "host/posix_machine.hpp"

namespace vortan {

// The folder the running program's file lies in; "" when it cannot be told.
std::string ProgramFolder();

// The POSIX machine that also reads the files installed beside the program.
class InstalledMachine : public PosixMachine {
 public:
  InstalledMachine(std::string installFolder, HostSettings settings, PrinterSink& printer,
                   std::string commandTail = "", MachineHooks hooks = {});

  std::string InstalledText(const std::string& name) override;

 private:
  std::string installFolder_;
};

}  // namespace vortan
