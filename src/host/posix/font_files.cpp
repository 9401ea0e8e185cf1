#include "host/font_files.hpp"

#include "host/console_font.hpp"

#ifndef VORTAN_FONT_DIR
#define VORTAN_FONT_DIR "/usr/share/consolefonts"
#endif

namespace vortan {

std::string DefaultFontFolder() {
  return VORTAN_FONT_DIR;
}

gzFile OpenGzipFile(const std::string& path) {
  return gzopen(path.c_str(), "rb");
}

}  // namespace vortan
