#include "host/modules.hpp"

#include <dlfcn.h>

#include <filesystem>

#include "host/install_layout.hpp"
#include "host/sdl_host.hpp"

namespace vortan {

void* ModuleEntry(const std::string& file, const char* entry, std::string& error) {
  std::string module;
  for (const std::string& folder : ModuleFolders(ProgramFolder())) {
    std::error_code ec;
    module = folder + "/" + file;
    if (std::filesystem::exists(module, ec)) break;
  }
  if (module.empty()) {
    error = "the program's folder cannot be told";
    return nullptr;
  }
  // Never unloaded: the module's code must outlive what it made, and SDL its own threads.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = dlerror();
    return nullptr;
  }
  void* found = dlsym(handle, entry);
  if (found == nullptr) error = module + ": no " + entry + " in it";
  return found;
}

std::unique_ptr<HostIo> LoadWindowHost(std::string& error) {
  using Make = decltype(&VortanMakeWindowHost);
  auto make = reinterpret_cast<Make>(ModuleEntry("vortan-window.so", "VortanMakeWindowHost", error));
  return make == nullptr ? nullptr : std::unique_ptr<HostIo>(make());
}

}  // namespace vortan
