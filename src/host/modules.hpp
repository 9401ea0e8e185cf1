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
void TellModuleMissing(const char* what, const std::string& why);

// The table of functions the module's entry returns, or null when the module
// cannot be loaded; why is told on standard error, as what cannot be loaded.
template <class Table>
const Table* ModuleTable(const std::string& file, const char* entry, const char* what) {
  const Result<void*> found = ModuleEntry(file, entry);
  if (!found) {
    TellModuleMissing(what, found.failure().text);
    return nullptr;
  }
  return reinterpret_cast<const Table* (*)()>(*found)();
}

// The window host (the SDL window and sound), or why its module cannot be loaded.
Result<std::unique_ptr<HostIo>> LoadWindowHost();

}  // namespace vortan
