#pragma once

#include <memory>
#include <string>

#include "core/result.hpp"
#include "display/console.hpp"

namespace vortan {

// The parts of the program that need large libraries are modules beside the
// program, loaded only when first used, so that a run that needs none of
// them never loads those libraries.

// The named entry of a module (a file name beside the program or in the
// installed modules' folder), or why it cannot be loaded. A module stays loaded.
Result<void*> ModuleEntry(const std::string& file, const char* entry);

// The window host (the SDL window and sound), or why its module cannot be loaded.
Result<std::unique_ptr<HostIo>> LoadWindowHost();

}  // namespace vortan
