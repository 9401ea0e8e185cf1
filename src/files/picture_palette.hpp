#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vortan {

enum class PictureKind { kNone, kPng, kGif, kBmp, kJpeg };

// The kind of picture the first bytes of a file announce.
PictureKind SniffPicture(std::string_view bytes);
// The colours (0xRRGGBB) of the picture's own palette when its pixels are
// numbers into one of 1 to 16 entries; empty otherwise.
std::vector<std::uint32_t> SmallPalette(PictureKind kind, std::string_view bytes);

}  // namespace vortan
