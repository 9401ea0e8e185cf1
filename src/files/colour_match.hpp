#pragma once

#include <cstdint>

namespace vortan {

// The squared "redmean" distance between two colours given as 0xRRGGBB,
// scaled by 256 so that it stays a whole number.
std::int64_t RedmeanDistance(std::uint32_t a, std::uint32_t b);
// The standard colour 0..15 nearest to the colour by redmean; on a tie the
// lower number.
int NearestStandardColour(std::uint32_t rgb);

}  // namespace vortan
