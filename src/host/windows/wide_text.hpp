#pragma once

#include <string>
#include <string_view>

namespace vortan {

// Paths and texts cross into Windows as UTF-16 and come back as UTF-8, which
// the program uses inside; '/' and '\' both separate folders there.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The path as Windows wants it: backslashes, and the long-path prefix for
// an absolute path past the old 260-character limit.
std::wstring WidePath(std::string_view utf8);

// A Windows path in the program's form: UTF-8 with '/' between folders.
std::string ProgramPath(std::wstring_view windowsPath);

}  // namespace vortan
