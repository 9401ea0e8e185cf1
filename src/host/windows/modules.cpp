// On Windows the window and the pictures are linked into the program: a
// Windows program finds its DLLs beside itself anyway, and one file is what
// a knitter unpacks and starts.
#include "host/modules.hpp"

#include "host/sdl/window_host.hpp"

namespace vortan {

Result<void*> ModuleEntry(const std::string& file, const char* /*entry*/) {
  return Failure{0, file + ": linked into the program"};
}

Result<std::unique_ptr<HostIo>> LoadWindowHost() {
  return std::unique_ptr<HostIo>(VortanMakeWindowHost());
}

}  // namespace vortan
