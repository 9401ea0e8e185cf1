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

// The cell each pixel along one side falls in: cell i covers the pixels
// from i * pixels / cells up to the next cell's first.
std::vector<int> CellOfPixel(int pixels, int cells) {
  std::vector<int> of(static_cast<std::size_t>(std::max(pixels, 0)));
  for (int i = 0; i < cells; ++i) {
    const auto from = static_cast<std::int64_t>(i) * pixels / cells;
    const auto to = static_cast<std::int64_t>(i + 1) * pixels / cells;
    for (auto p = from; p < to; ++p) of[static_cast<std::size_t>(p)] = i;
  }
  return of;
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

CellFitter::CellFitter(PictureSize stored, int orientation, PictureSize cells)
    : stored_(stored), cells_(cells), sums_(static_cast<std::size_t>(cells.width) * cells.height) {
  if (orientation < 1 || orientation > 8) orientation = 1;
  const bool transposed = orientation >= 5;
  const bool flipX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
  const bool flipY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
  const PictureSize upright = transposed ? PictureSize{stored.height, stored.width} : stored;
  const std::vector<int> column = CellOfPixel(upright.width, cells.width);
  const std::vector<int> row = CellOfPixel(upright.height, cells.height);
  // A stored pixel (x, y) stands upright at (u, v) turned by the orientation.
  acrossPart_.resize(static_cast<std::size_t>(stored.width));
  for (int x = 0; x < stored.width; ++x) {
    const auto u = static_cast<std::size_t>(flipX ? stored.width - 1 - x : x);
    acrossPart_[static_cast<std::size_t>(x)] = transposed ? row[u] * cells.width : column[u];
  }
  downPart_.resize(static_cast<std::size_t>(stored.height));
  for (int y = 0; y < stored.height; ++y) {
    const auto v = static_cast<std::size_t>(flipY ? stored.height - 1 - y : y);
    downPart_[static_cast<std::size_t>(y)] = transposed ? column[v] : row[v] * cells.width;
  }
}

void CellFitter::UsePalette(const std::vector<std::uint32_t>& palette) {
  palette_.assign(palette.begin(),
                  palette.begin() + static_cast<std::ptrdiff_t>(std::min(palette.size(), used_.size())));
  entryOf_.clear();
  // A colour twice in the palette counts as its first entry.
  for (std::size_t i = palette_.size(); i-- > 0;) entryOf_[palette_[i]] = static_cast<int>(i);
  counts_.assign(sums_.size() * kNumbers, 0);
}

int CellFitter::EntryOf(std::uint32_t rgb) const {
  const auto found = entryOf_.find(rgb);
  return found == entryOf_.end() ? -1 : found->second;
}

void CellFitter::AddRow(int y, const std::uint8_t* p, int channels) {
  if (y < 0 || y >= stored_.height) return;
  const int down = downPart_[static_cast<std::size_t>(y)];
  const bool counting = !palette_.empty();
  std::uint32_t lastRgb = 0xFFFFFFFF;
  int entry = -1;
  for (int x = 0; x < stored_.width; ++x, p += channels) {
    const bool grey = channels < 3;
    const std::uint32_t r = p[0], g = grey ? p[0] : p[1], b = grey ? p[0] : p[2];
    const std::uint32_t a = channels == 2 ? p[1] : channels == 4 ? p[3] : 255;
    const auto cell = static_cast<std::size_t>(acrossPart_[static_cast<std::size_t>(x)] + down);
    Sum& s = sums_[cell];
    s.r += r * a;
    s.g += g * a;
    s.b += b * a;
    s.weight += a;
    if (!counting || a == 0) continue;
    // Runs of one colour are common: they need one search.
    if (const std::uint32_t rgb = Rgb(r, g, b); rgb != lastRgb) {
      lastRgb = rgb;
      entry = EntryOf(rgb);
    }
    if (entry < 0) {
      outsidePalette_ = true;
      continue;
    }
    used_[static_cast<std::size_t>(entry)] = true;
    if (static_cast<std::size_t>(entry) < kNumbers)
      ++counts_[cell * kNumbers + static_cast<std::size_t>(entry)];
  }
}

bool CellFitter::KeepsNumbers() const {
  if (palette_.empty() || outsidePalette_) return false;
  for (std::size_t e = 0; e < used_.size(); ++e) {
    if (used_[e] && (e >= kNumbers || !IsStandardColour(palette_[e], static_cast<int>(e)))) return false;
  }
  return true;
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
