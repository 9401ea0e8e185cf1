#include "files/picture_palette.hpp"

#include <cstddef>

namespace vortan {

namespace {

constexpr std::size_t kMaxPalette = 256;

std::uint32_t At(std::string_view b, std::size_t i) {
  return i < b.size() ? static_cast<unsigned char>(b[i]) : 0U;
}
std::uint32_t Big32(std::string_view b, std::size_t i) {
  return At(b, i) << 24 | At(b, i + 1) << 16 | At(b, i + 2) << 8 | At(b, i + 3);
}
std::uint32_t Little16(std::string_view b, std::size_t i) {
  return At(b, i) | At(b, i + 1) << 8;
}
std::uint32_t Little32(std::string_view b, std::size_t i) {
  return Little16(b, i) | Little16(b, i + 2) << 16;
}

// count entries of 3 (RGB) or 4 (BGR and a spare byte) bytes from at.
std::vector<std::uint32_t> Entries(std::string_view b, std::size_t at, std::size_t count, bool bgr,
                                   std::size_t stride) {
  std::vector<std::uint32_t> colours;
  if (count == 0 || count > kMaxPalette || at + count * stride > b.size()) return colours;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t e = at + i * stride;
    colours.push_back(bgr ? At(b, e + 2) << 16 | At(b, e + 1) << 8 | At(b, e)
                          : At(b, e) << 16 | At(b, e + 1) << 8 | At(b, e + 2));
  }
  return colours;
}

}  // namespace

std::vector<std::uint32_t> PngPalette(std::string_view b) {
  constexpr std::size_t kColourTypeAt = 25;
  constexpr std::uint32_t kIndexed = 3;
  if (At(b, kColourTypeAt) != kIndexed) return {};
  for (std::size_t at = 8; at + 8 <= b.size();) {
    const std::size_t length = Big32(b, at);
    if (b.substr(at + 4, 4) == "PLTE")
      return length % 3 == 0 ? Entries(b, at + 8, length / 3, false, 3) : std::vector<std::uint32_t>{};
    if (b.substr(at + 4, 4) == "IDAT" || length > b.size()) break;
    at += 12 + length;
  }
  return {};
}

std::size_t GifTableSize(std::uint32_t flags) {
  return std::size_t{2} << (flags & 7);
}

// The local table of the first image when it has one, else the global one.
std::vector<std::uint32_t> GifPalette(std::string_view b) {
  const std::uint32_t screenFlags = At(b, 10);
  std::size_t at = 13;
  std::size_t globalAt = 0, globalSize = 0;
  if (screenFlags & 0x80) {
    globalAt = at;
    globalSize = GifTableSize(screenFlags);
    at += 3 * globalSize;
  }
  while (at < b.size()) {
    const std::uint32_t block = At(b, at);
    if (block == 0x2C) {
      const std::uint32_t imageFlags = At(b, at + 9);
      if (imageFlags & 0x80) return Entries(b, at + 10, GifTableSize(imageFlags), false, 3);
      break;
    }
    if (block != 0x21) return {};
    at += 2;
    while (at < b.size() && At(b, at) != 0) at += 1 + At(b, at);
    ++at;
  }
  return globalSize != 0 ? Entries(b, globalAt, globalSize, false, 3) : std::vector<std::uint32_t>{};
}

std::vector<std::uint32_t> BmpPalette(std::string_view b) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::size_t kCoreHeader = 12;
  const std::size_t infoSize = Little32(b, kFileHeader);
  const bool core = infoSize == kCoreHeader;
  const std::uint32_t bits = core ? Little16(b, kFileHeader + 10) : Little16(b, kFileHeader + 14);
  if (bits == 0 || bits > 8) return {};
  std::size_t count = core ? 0 : Little32(b, kFileHeader + 32);
  if (count == 0) count = std::size_t{1} << bits;
  return Entries(b, kFileHeader + infoSize, count, true, core ? 3 : 4);
}

}  // namespace vortan
