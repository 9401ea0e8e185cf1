#pragma once

#include <array>
#include <cstdint>

namespace vortan {

// The 16 standard colours as 0xRRGGBB, the one table every picture of the screen uses.
inline std::uint32_t StandardRgb(int colour) {
  static constexpr std::array<std::uint32_t, 16> kRgb = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  return kRgb[static_cast<std::size_t>(colour & 15)];
}

}  // namespace vortan
