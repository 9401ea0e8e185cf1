#include "files/cell_fitter.hpp"

#include <algorithm>

#include "display/palette.hpp"

namespace vortan {

namespace {

constexpr int kGridSide = 180;
constexpr std::size_t kNumbers = 16;

int Fitted(int side, int other) {
  return std::max(1, static_cast<int>((static_cast<std::int64_t>(side) * kGridSide + other / 2) / other));
}

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r << 16 | g << 8 | b;
}

}  // namespace

PictureSize FittedCells(PictureSize p) {
  if (p.width <= kGridSide && p.height <= kGridSide) return p;
  if (p.width >= p.height) return {kGridSide, Fitted(p.height, p.width)};
  return {Fitted(p.width, p.height), kGridSide};
}

// A pixel u of the side covers [u * cells, (u + 1) * cells) and cell i
// covers [i * pixels, (i + 1) * pixels): at most two cells share a pixel
// while there are more pixels than cells.
std::vector<CellFitter::Share> CellFitter::Shares(int pixels, int cells, bool flip, int stride) {
  std::vector<Share> shares(static_cast<std::size_t>(std::max(pixels, 0)));
  const std::int64_t p = pixels, c = cells;
  for (int stored = 0; stored < pixels; ++stored) {
    const std::int64_t u = flip ? p - 1 - stored : stored;
    const std::int64_t first = std::min(u * c / p, c - 1);
    const std::int64_t inFirst = std::min((u + 1) * c, (first + 1) * p) - u * c;
    Share& s = shares[static_cast<std::size_t>(stored)];
    s.part[0] = static_cast<int>(first) * stride;
    s.part[1] = static_cast<int>(std::min(first + 1, c - 1)) * stride;
    s.weight[0] = static_cast<std::uint32_t>(inFirst);
    s.weight[1] = static_cast<std::uint32_t>(c - inFirst);
  }
  return shares;
}

CellFitter::CellFitter(PictureSize stored, int orientation, PictureSize cells)
    : stored_(stored), cells_(cells), sums_(static_cast<std::size_t>(cells.width) * cells.height) {
  if (orientation < 1 || orientation > 8) orientation = 1;
  const bool transposed = orientation >= 5;
  const bool flipX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
  const bool flipY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
  // A stored pixel (x, y) stands upright at (u, v) turned by the orientation:
  // transposed, its x runs down the cells and its y across.
  across_ = transposed ? Shares(stored.width, cells.height, flipX, cells.width)
                       : Shares(stored.width, cells.width, flipX, 1);
  down_ = transposed ? Shares(stored.height, cells.width, flipY, 1)
                     : Shares(stored.height, cells.height, flipY, cells.width);
}

void CellFitter::UsePalette(const std::vector<std::uint32_t>& palette) {
  entryOf_.clear();
  // A colour twice in the palette counts as its first entry; only the
  // first 16 entries can keep their numbers.
  for (std::size_t i = palette.size(); i-- > 0;) {
    if (i < kNumbers && IsStandardColour(palette[i], static_cast<int>(i))) {
      entryOf_[palette[i]] = static_cast<int>(i);
    } else {
      entryOf_.erase(palette[i]);
    }
  }
  counts_.assign(sums_.size() * kNumbers, 0);
  counting_ = true;
}

int CellFitter::EntryOf(std::uint32_t rgb) const {
  const auto found = entryOf_.find(rgb);
  return found == entryOf_.end() ? -1 : found->second;
}

void CellFitter::AddRow(int y, const std::uint8_t* p, int channels) {
  if (y < 0 || y >= stored_.height) return;
  const Share& down = down_[static_cast<std::size_t>(y)];
  std::uint32_t lastRgb = 0xFFFFFFFF;
  int entry = -1;
  for (int x = 0; x < stored_.width; ++x, p += channels) {
    const bool grey = channels < 3;
    const std::uint32_t r = p[0], g = grey ? p[0] : p[1], b = grey ? p[0] : p[2];
    const std::uint32_t a = channels == 2 ? p[1] : channels == 4 ? p[3] : 255;
    const Share& across = across_[static_cast<std::size_t>(x)];
    for (int i = 0; i < 2; ++i) {
      if (across.weight[i] == 0) continue;
      for (int j = 0; j < 2; ++j) {
        if (down.weight[j] == 0) continue;
        const std::uint64_t w = std::uint64_t{a} * across.weight[i] * down.weight[j];
        Sum& s = sums_[static_cast<std::size_t>(across.part[i] + down.part[j])];
        s.r += r * w;
        s.g += g * w;
        s.b += b * w;
        s.weight += w;
      }
    }
    if (!counting_ || a == 0) continue;
    // Runs of one colour are common: they need one search.
    if (const std::uint32_t rgb = Rgb(r, g, b); rgb != lastRgb) {
      lastRgb = rgb;
      entry = EntryOf(rgb);
    }
    // A pixel of any other colour: the picture is matched by its averages.
    if (entry < 0) {
      counting_ = false;
      continue;
    }
    // A number counts in the cell that holds most of the pixel.
    const int cell = across.part[across.weight[1] > across.weight[0] ? 1 : 0] +
                     down.part[down.weight[1] > down.weight[0] ? 1 : 0];
    ++counts_[static_cast<std::size_t>(cell) * kNumbers + static_cast<std::size_t>(entry)];
  }
}

bool CellFitter::KeepsNumbers() const {
  return counting_;
}

std::vector<std::int64_t> CellFitter::Averages() const {
  std::vector<std::int64_t> out;
  out.reserve(sums_.size());
  for (const Sum& s : sums_) {
    if (s.weight == 0) {
      out.push_back(-1);
      continue;
    }
    auto mean = [&s](std::uint64_t sum) {
      return static_cast<std::uint32_t>((sum + s.weight / 2) / s.weight);
    };
    out.push_back(Rgb(mean(s.r), mean(s.g), mean(s.b)));
  }
  return out;
}

PictureCells CellFitter::Colours(ColourSet colours) const {
  PictureCells out{cells_.width, cells_.height, {}};
  out.cells.reserve(sums_.size());
  if (KeepsNumbers()) {
    for (std::size_t cell = 0; cell < sums_.size(); ++cell) {
      const auto first = counts_.begin() + static_cast<std::ptrdiff_t>(cell * kNumbers);
      const auto most = std::max_element(first, first + kNumbers);
      const int number = static_cast<int>(most - first);
      if (*most == 0) {
        out.cells.push_back(-1);
      } else {
        out.cells.push_back((colours >> number & 1) != 0 ? number
                                                         : NearestColour(StandardRgb(number), colours));
      }
    }
    return out;
  }
  for (const std::int64_t average : Averages())
    out.cells.push_back(average < 0 ? -1 : NearestColour(static_cast<std::uint32_t>(average), colours));
  return out;
}

}  // namespace vortan
