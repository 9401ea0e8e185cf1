#pragma once

#include <cstdint>

namespace vortan {

// Standard colours a match may choose from: bit c for colour c.
using ColourSet = std::uint16_t;
constexpr ColourSet kAllColours = 0xFFFF;

// The squared "redmean" distance between two colours given as 0xRRGGBB,
// scaled by 256 so that it stays a whole number.
std::int64_t RedmeanDistance(std::uint32_t a, std::uint32_t b);
// The colour of the set (all 16 when it is empty) nearest to the colour by
// redmean; on a tie the lower number.
int NearestColour(std::uint32_t rgb, ColourSet colours = kAllColours);
// True when each channel of the colour lies within 8 of the standard colour.
bool IsStandardColour(std::uint32_t rgb, int colour);

}  // namespace vortan
