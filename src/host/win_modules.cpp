// On Windows the window and the pictures are linked into the program: a
// Windows program finds its DLLs beside itself anyway, and one file is what
// a knitter unpacks and starts.
#include "host/modules.hpp"
#include "host/sdl_host.hpp"

namespace vortan {

void* ModuleEntry(const std::string& file, const char* /*entry*/, std::string& error) {
  error = file + ": linked into the program";
  return nullptr;
}

std::unique_ptr<HostIo> LoadWindowHost(std::string& /*error*/) {
  return std::unique_ptr<HostIo>(VortanMakeWindowHost());
}

}  // namespace vortan
