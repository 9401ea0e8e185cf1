#pragma once

#include <cstddef>
#include <string_view>

namespace vortan {

// Reads the UTF-8 character at i and steps past it; false at the end or at a
// broken sequence, which ends the text.
bool NextCodePoint(std::string_view utf8, std::size_t& i, char32_t& cp);

}  // namespace vortan
