#include "files/colour_match.hpp"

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

int NearestStandardColour(std::uint32_t rgb) {
  int best = 0;
  std::int64_t bestDistance = RedmeanDistance(rgb, StandardRgb(0));
  for (int c = 1; c < 16; ++c) {
    const std::int64_t d = RedmeanDistance(rgb, StandardRgb(c));
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace vortan
