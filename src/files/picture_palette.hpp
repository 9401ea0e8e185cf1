#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vortan {

// The colours (0xRRGGBB) of a palette picture's palette, read from the
// file's bytes; empty when the picture has none or the table is damaged.
std::vector<std::uint32_t> PngPalette(std::string_view bytes);
// The local table of the first image when it has one, else the global one.
std::vector<std::uint32_t> GifPalette(std::string_view bytes);
std::vector<std::uint32_t> BmpPalette(std::string_view bytes);

}  // namespace vortan
