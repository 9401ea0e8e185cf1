// A page starts no other programs: the one asked for is not there.
#include "host/program_launch.hpp"

#include "core/error_numbers.hpp"
#include "core/machine.hpp"

namespace vortan {

void ExecProgram(const std::string& /*program*/, const std::vector<std::string>& /*args*/) {
  throw MachineError{kFileNotFound};
}

void RunAndWait(const std::string& /*program*/, const std::vector<std::string>& /*args*/) {
  throw MachineError{kFileNotFound};
}

}  // namespace vortan
