#pragma once

#include <memory>
#include <string>

#include "display/console.hpp"

namespace vortan {

// The parts of the program that need large libraries are modules beside the
// program, loaded only when first used, so that a run that needs none of
// them never loads those libraries.

// The named entry of a module (a file name beside the program or in the
// installed modules' folder); null, with
// the reason in error, when it cannot be loaded. A module stays loaded.
void* ModuleEntry(const std::string& file, const char* entry, std::string& error);

// The window host (the SDL window and sound). Null, with the reason in
// error, when the module cannot be loaded.
std::unique_ptr<HostIo> LoadWindowHost(std::string& error);

}  // namespace vortan
