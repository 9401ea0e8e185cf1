#pragma once

#include <string>
#include <string_view>

namespace vortan {

// A code page 437 byte as UTF-8; control codes show as their graphic glyphs,
// 0, 32 and 255 as a blank.
std::string Cp437ToUtf8(unsigned char c);
// A text of code page 437 bytes as UTF-8, each byte as Cp437ToUtf8 gives it.
std::string Cp437TextToUtf8(std::string_view text);

// The code page 437 byte that shows a Unicode character, -1 when none does.
int UnicodeToCp437(char32_t c);

}  // namespace vortan
