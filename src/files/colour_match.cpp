#include "files/colour_match.hpp"

#include <cstdlib>

#include "display/palette.hpp"

namespace vortan {

std::int64_t RedmeanDistance(std::uint32_t a, std::uint32_t b) {
  const int ra = static_cast<int>(a >> 16 & 0xFF), ga = static_cast<int>(a >> 8 & 0xFF),
            ba = static_cast<int>(a & 0xFF);
  const int rb = static_cast<int>(b >> 16 & 0xFF), gb = static_cast<int>(b >> 8 & 0xFF),
            bb = static_cast<int>(b & 0xFF);
  const std::int64_t rmean = (ra + rb) / 2;
  const std::int64_t dr = ra - rb, dg = ga - gb, db = ba - bb;
  // (2 + rmean/256) dr^2 + 4 dg^2 + (2 + (255 - rmean)/256) db^2, times 256.
  return (512 + rmean) * dr * dr + 1024 * dg * dg + (767 - rmean) * db * db;
}

int NearestColour(std::uint32_t rgb, ColourSet colours) {
  if (colours == 0) colours = kAllColours;
  int best = -1;
  std::int64_t bestDistance = 0;
  for (int c = 0; c < 16; ++c) {
    if ((colours >> c & 1) == 0) continue;
    const std::int64_t d = RedmeanDistance(rgb, StandardRgb(c));
    if (best < 0 || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

bool IsStandardColour(std::uint32_t rgb, int colour) {
  const std::uint32_t standard = StandardRgb(colour);
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>(rgb >> shift & 0xFF), b = static_cast<int>(standard >> shift & 0xFF);
    if (std::abs(a - b) > 8) return false;
  }
  return true;
}

}  // namespace vortan
