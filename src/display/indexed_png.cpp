#include "display/indexed_png.hpp"

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <optional>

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

// Deflates the scanlines that row(y, line) writes, each led by its filter
// type, a line at a time.
std::optional<Bytes> Deflate(int height, const std::function<void(int, Bytes&)>& row, int level) {
  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) return {};
  Bytes packed, line, chunk(1 << 16);
  bool ok = true;
  for (int y = 0; y <= height && ok; ++y) {
    line.clear();
    if (y < height) row(y, line);
    z.next_in = line.data();
    z.avail_in = static_cast<uInt>(line.size());
    const int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
    int result = Z_OK;
    do {
      z.next_out = chunk.data();
      z.avail_out = static_cast<uInt>(chunk.size());
      result = deflate(&z, flush);
      packed.insert(packed.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
    } while (result == Z_OK && (z.avail_in != 0 || z.avail_out == 0 || flush == Z_FINISH));
    ok = flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK || result == Z_BUF_ERROR;
  }
  deflateEnd(&z);
  if (!ok) return {};
  return packed;
}

// IHDR, an optional PLTE, one IDAT of the packed scanlines, IEND.
Bytes PngFile(int width, int height, int bitDepth, int colourType, const std::vector<std::uint32_t>& palette,
              const Bytes& packed) {
  Bytes header;
  PutBig32(header, static_cast<std::uint32_t>(width));
  PutBig32(header, static_cast<std::uint32_t>(height));
  // Default compression, filter and no interlace.
  header.insert(header.end(),
                {static_cast<unsigned char>(bitDepth), static_cast<unsigned char>(colourType), 0, 0, 0});

  Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  if (!palette.empty()) {
    Bytes entries;
    for (std::uint32_t c : palette) {
      entries.insert(entries.end(), {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                     static_cast<unsigned char>(c)});
    }
    PutChunk(file, "PLTE", entries);
  }
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

}  // namespace

std::string EncodeIndexedPng(int width, int height, const std::vector<std::uint32_t>& palette,
                             const std::function<const std::uint8_t*(int)>& rowAt) {
  // Up to 16 colours take 4 bits a pixel.
  const bool nibbles = palette.size() <= 16;
  const std::size_t lineBytes =
      nibbles ? (static_cast<std::size_t>(width) + 1) / 2 : static_cast<std::size_t>(width);
  const std::uint8_t* previous = nullptr;
  const std::optional<Bytes> packed = Deflate(
      height,
      [&](int y, Bytes& line) {
        const std::uint8_t* row = rowAt(y);
        const std::uint8_t* above = previous;
        previous = row;
        // A row like the one above is filter type 2 (Up): all zeros.
        if (y > 0 && (row == above || std::equal(row, row + width, above))) {
          line.assign(lineBytes + 1, 0);
          line[0] = 2;
          return;
        }
        line.push_back(0);
        if (!nibbles) {
          line.insert(line.end(), row, row + width);
          return;
        }
        for (int x = 0; x < width; x += 2) {
          const int low = x + 1 < width ? row[x + 1] & 15 : 0;
          line.push_back(static_cast<unsigned char>((row[x] & 15) << 4 | low));
        }
      },
      Z_BEST_SPEED);
  if (!packed) return "";
  // Colour type 3: palette numbers.
  const Bytes file = PngFile(width, height, nibbles ? 4 : 8, 3, palette, *packed);
  return std::string(file.begin(), file.end());
}

std::string EncodeIndexedPng(int width, int height, const std::vector<std::uint32_t>& palette,
                             const std::vector<std::uint8_t>& indices) {
  return EncodeIndexedPng(width, height, palette,
                          [&](int y) { return indices.data() + static_cast<std::ptrdiff_t>(y) * width; });
}

}  // namespace vortan
