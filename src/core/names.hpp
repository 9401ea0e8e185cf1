#pragma once

#include <string>
#include <string_view>

namespace vortan {

// The text without its trailing blanks.
std::string TrimBlanks(std::string_view text);
// The text padded with blanks, or cut, to the given length.
std::string PadBlanks(std::string_view text, std::size_t length);
// A name begins with a drive when it holds a ":" from its second character on.
bool NamesDrive(std::string_view name);
// The folder prefix in front of a name that has no drive of its own.
std::string WithFolder(std::string_view prefix, std::string_view name);

}  // namespace vortan
