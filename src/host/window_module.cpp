#include "host/window_module.hpp"

#include <dlfcn.h>

#include <filesystem>

namespace vortan {

std::unique_ptr<HostIo> LoadWindowHost(std::string& error) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string module = (program.parent_path() / "vortan-window.so").string();
  // Never unloaded: the host's code must outlive the host, and SDL its own threads.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = dlerror();
    return nullptr;
  }
  using Make = HostIo* (*)();
  auto make = reinterpret_cast<Make>(dlsym(handle, "VortanMakeWindowHost"));
  if (make == nullptr) {
    error = module + ": no window host in it";
    return nullptr;
  }
  return std::unique_ptr<HostIo>(make());
}

}  // namespace vortan
