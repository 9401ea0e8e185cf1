#pragma once

#include <string>

namespace vortan {

// A code page 437 byte as UTF-8; control codes show as their graphic glyphs,
// 0, 32 and 255 as a blank.
std::string Cp437ToUtf8(unsigned char c);

// The code page 437 byte that shows a Unicode character, -1 when none does.
int UnicodeToCp437(char32_t c);

}  // namespace vortan
