#pragma once

#include <memory>
#include <string>

#include "display/console.hpp"

namespace vortan {

// The window host, loaded from the module beside the program only now, so
// that a run without a window never loads the window libraries. Null, with
// the reason in error, when the module cannot be loaded.
std::unique_ptr<HostIo> LoadWindowHost(std::string& error);

}  // namespace vortan
