#include "host/modules.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "host/install_layout.hpp"
#include "host/sdl/window_host.hpp"

namespace vortan {

Result<void*> ModuleEntry(const std::string& file, const char* entry) {
  std::string module;
  for (const std::string& folder : ModuleFolders(ProgramFolder())) {
    std::error_code ec;
    module = folder + "/" + file;
    if (std::filesystem::exists(module, ec)) break;
  }
  if (module.empty()) return Failure{0, "the program's folder cannot be told"};
  // Never unloaded: the module's code must outlive what it made, and SDL its own threads.
  // Bound as called: binding all of the window's forty libraries at once is
  // a good part of a window's start.
  void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return Failure{0, dlerror()};
  void* found = dlsym(handle, entry);
  if (found == nullptr) return Failure{0, module + ": no " + entry + " in it"};
  return found;
}

void TellModuleMissing(const char* what, const std::string& why) {
  std::cerr << "vortan: cannot load " << what << ": " << why << '\n';
}

Result<std::unique_ptr<HostIo>> LoadWindowHost() {
  using Make = decltype(&VortanMakeWindowHost);
  const Result<void*> entry = ModuleEntry("vortan-window.so", "VortanMakeWindowHost");
  if (!entry) return entry.failure();
  return std::unique_ptr<HostIo>(reinterpret_cast<Make>(*entry)());
}

}  // namespace vortan
