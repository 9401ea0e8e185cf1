#include "display/png_writer.hpp"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "display/palette.hpp"

namespace vortan {
namespace {

using Bytes = std::vector<unsigned char>;

void PutBig32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBig32(out, static_cast<std::uint32_t>(crc));
}

// Scanlines of indexed pixels through an RGB table, each led by filter type 0.
Bytes Scanlines(const std::uint8_t* pixels, int width, int height, const std::array<std::uint32_t, 16>& rgb) {
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = rgb[*pixels++ & 15u];
      raw.push_back(static_cast<unsigned char>(colour >> 16));
      raw.push_back(static_cast<unsigned char>(colour >> 8));
      raw.push_back(static_cast<unsigned char>(colour));
    }
  }
  return raw;
}

bool WriteRgbPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 const std::array<std::uint32_t, 16>& rgb) {
  const Bytes raw = Scanlines(pixels, width, height, rgb);
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
  packed.resize(packedSize);

  Bytes header;
  PutBig32(header, static_cast<std::uint32_t>(width));
  PutBig32(header, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type 2 (RGB), default compression, filter and no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});

  Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

bool WritePng(const std::string& path, const Console& console, int page) {
  if (page != 0 && page != 1) return false;
  std::array<std::uint32_t, 16> rgb{};
  for (int a = 0; a < 16; ++a) rgb[static_cast<std::size_t>(a)] = StandardRgb(console.PaletteEntry(a));
  return WriteRgbPng(path, console.PageData(page), kScreenWidth, kScreenHeight, rgb);
}

bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height) {
  std::array<std::uint32_t, 16> rgb{};
  for (int a = 0; a < 16; ++a) rgb[static_cast<std::size_t>(a)] = StandardRgb(a);
  return WriteRgbPng(path, pixels, width, height, rgb);
}

}  // namespace vortan
