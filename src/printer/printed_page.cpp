#include "printer/printed_page.hpp"

namespace vortan {

std::uint32_t RibbonRgb(int ribbon) {
  // Process-ink shades of the ribbon's colours.
  constexpr std::uint32_t kRibbons[] = {0x000000, 0xE6007E, 0x009FE3, 0x312783, 0xFFED00, 0xE30613, 0x009640};
  return ribbon >= 0 && ribbon < 7 ? kRibbons[ribbon] : kRibbons[0];
}

}  // namespace vortan
