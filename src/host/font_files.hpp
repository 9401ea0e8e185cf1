#pragma once

#include <zlib.h>

#include <string>

namespace vortan {

// The system's part of the console fonts (host/console_font.cpp): opens a
// gzip file for reading, its name in UTF-8; nullptr when it cannot.
gzFile OpenGzipFile(const std::string& path);

}  // namespace vortan
