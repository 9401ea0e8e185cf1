#include "host/font_files.hpp"

#include <filesystem>

#include "host/console_font.hpp"
#include "host/install_layout.hpp"

namespace vortan {

// The fonts ship beside the Windows program.
std::string DefaultFontFolder() {
  return ProgramFolder();
}

// The folder beside the program may have any letters in its name.
gzFile OpenGzipFile(const std::string& path) {
  const std::filesystem::path widePath(std::u8string(path.begin(), path.end()));
  return gzopen_w(widePath.c_str(), "rb");
}

}  // namespace vortan
