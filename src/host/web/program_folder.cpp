// The page loads the program's own files (the manual) into this folder.
#include "host/install_layout.hpp"

namespace vortan {

std::string ProgramFolder() {
  return "/vortan";
}

}  // namespace vortan
