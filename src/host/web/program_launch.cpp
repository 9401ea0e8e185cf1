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

// Every printout's files are downloaded as they are written, which is the
// browser's way of opening them: nothing more to do.
void OpenInViewer(const std::string& /*path*/) {}

}  // namespace vortan
