#pragma once

#include <memory>

#include "display/console.hpp"

namespace vortan {

// The real host: a window with keyboard, pointer and bell while graphics are
// open, the terminal otherwise.
std::unique_ptr<HostIo> MakeSdlHost();

}  // namespace vortan
