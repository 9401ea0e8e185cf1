#include "display/screen_reader.hpp"

#include <array>
#include <mutex>

#include "display/cp437.hpp"

namespace vortan {
namespace {

constexpr int kCell = 8;

bool InGrid(int row, int col) {
  return row >= 1 && row <= kTextRows && col >= 1 && col <= kTextCols;
}

// Lower ranks win when glyphs share a shape: printable ASCII, then the upper
// half, then the control-code pictures and the blanks 0 and 255.
int Rank(int code) {
  if (code >= 32 && code < 127) return 0;
  if (code >= 128 && code < 255) return 1;
  return 2;
}

std::uint64_t GlyphMask(const std::array<std::uint8_t, 8>& rows) {
  std::uint64_t mask = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) mask |= std::uint64_t{rows[r]} << (8 * r);
  return mask;
}

std::shared_ptr<const ScreenReader::GlyphTable> BuildTable(const Glyphs& font) {
  auto table = std::make_shared<ScreenReader::GlyphTable>();
  for (int code = 0; code < 256; ++code) {
    const std::uint64_t mask = GlyphMask(font.rows[static_cast<std::size_t>(code)]);
    auto [it, added] = table->try_emplace(mask, static_cast<unsigned char>(code));
    if (!added && Rank(code) < Rank(it->second)) it->second = static_cast<unsigned char>(code);
  }
  return table;
}

// One table per font, kept for the next reader of the same font.
std::shared_ptr<const ScreenReader::GlyphTable> TableFor(const Glyphs& font) {
  static std::mutex lock;
  static std::vector<std::pair<Glyphs, std::shared_ptr<const ScreenReader::GlyphTable>>> cache;
  const std::lock_guard<std::mutex> guard(lock);
  for (const auto& [glyphs, table] : cache) {
    if (glyphs.rows == font.rows) return table;
  }
  cache.emplace_back(font, BuildTable(font));
  return cache.back().second;
}

}  // namespace

ScreenReader::ScreenReader(const Console& console, int page)
    : pixels_(console.PageData(page == 1 ? 1 : 0)), glyphs_(TableFor(console.Font())) {}

std::uint64_t ScreenReader::Mask(int row, int col, int& colours) const {
  std::uint64_t mask = 0;
  colours = 0;
  const std::uint8_t* cell = pixels_ + static_cast<std::size_t>(kCell * (row - 1)) * kScreenWidth +
                             static_cast<std::size_t>(kCell * (col - 1));
  for (int r = 0; r < kCell; ++r) {
    const std::uint8_t* line = cell + static_cast<std::size_t>(r) * kScreenWidth;
    for (int i = 0; i < kCell; ++i) {
      if (line[i] == 0) continue;
      mask |= std::uint64_t{0x80u >> i} << (8 * r);
      colours |= 1 << (line[i] & 15);
    }
  }
  return mask;
}

char ScreenReader::at(int row, int col) const {
  if (!InGrid(row, col)) return '?';
  int colours = 0;
  const std::uint64_t mask = Mask(row, col, colours);
  if (mask == 0) return ' ';
  if ((colours & (colours - 1)) != 0) return '?';
  const auto found = glyphs_->find(mask);
  return found == glyphs_->end() ? '?' : static_cast<char>(found->second);
}

std::string ScreenReader::text(int row, int col, int len) const {
  std::string out;
  for (int c = col; c < col + len && c <= kTextCols; ++c) out += at(row, c);
  return out;
}

int ScreenReader::colourAt(int row, int col) const {
  if (!InGrid(row, col)) return -1;
  std::array<int, 16> counts{};
  for (int r = 0; r < kCell; ++r) {
    for (int i = 0; i < kCell; ++i) {
      const std::uint8_t pixel = pixels_[static_cast<std::size_t>(kCell * (row - 1) + r) * kScreenWidth +
                                         static_cast<std::size_t>(kCell * (col - 1) + i)];
      ++counts[pixel & 15u];
    }
  }
  int best = -1;
  for (int colour = 1; colour < 16; ++colour) {
    if (counts[static_cast<std::size_t>(colour)] > 0 &&
        (best < 0 || counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)])) {
      best = colour;
    }
  }
  return best;
}

std::vector<std::string> ScreenReader::TextDump() const {
  std::vector<std::string> lines;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string line;
    for (int col = 1; col <= kTextCols; ++col) line += Cp437ToUtf8(static_cast<unsigned char>(at(row, col)));
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string ScreenReader::colours(int row, int col, int len) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int c = col; c < col + len && c <= kTextCols; ++c) {
    const int colour = colourAt(row, c);
    out += colour < 0 ? '.' : kHex[colour];
  }
  return out;
}

std::vector<std::string> ScreenReader::ColourDump() const {
  std::vector<std::string> lines;
  for (int row = 1; row <= kTextRows; ++row) lines.push_back(colours(row, 1, kTextCols));
  return lines;
}

}  // namespace vortan
