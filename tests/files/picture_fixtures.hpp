#pragma once

#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vortan::testing {

inline const std::uint32_t kStandard[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Redmean in floating point, written out here from the formula itself.
inline int ExpectedNearest(double r, double g, double b) {
  int best = 0;
  double bestDistance = 1e30;
  for (int c = 0; c < 16; ++c) {
    const double rc = kStandard[c] >> 16 & 0xFF, gc = kStandard[c] >> 8 & 0xFF, bc = kStandard[c] & 0xFF;
    const double rmean = std::floor((r + rc) / 2);
    const double d = (2 + rmean / 256) * (r - rc) * (r - rc) + 4 * (g - gc) * (g - gc) +
                     (2 + (255 - rmean) / 256) * (b - bc) * (b - bc);
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

// RGBA pixels from a function of (x, y) giving 0xAARRGGBB.
inline std::vector<unsigned char> Pixels(int w, int h, const std::function<std::uint32_t(int, int)>& argb) {
  std::vector<unsigned char> p;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = argb(x, y);
      p.insert(p.end(), {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                         static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 24)});
    }
  }
  return p;
}

inline void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// An RGBA PNG, or RGB when every pixel is opaque.
inline std::string RgbPng(int w, int h, const std::function<std::uint32_t(int, int)>& argb,
                          bool alpha = false) {
  std::vector<unsigned char> p = Pixels(w, h, argb);
  std::string out;
  if (!alpha) {
    std::vector<unsigned char> rgb;
    for (std::size_t i = 0; i < p.size(); i += 4) rgb.insert(rgb.end(), {p[i], p[i + 1], p[i + 2]});
    stbi_write_png_to_func(Append, &out, w, h, 3, rgb.data(), w * 3);
  } else {
    stbi_write_png_to_func(Append, &out, w, h, 4, p.data(), w * 4);
  }
  return out;
}

inline std::string Jpeg(int w, int h, const std::function<std::uint32_t(int, int)>& argb) {
  std::vector<unsigned char> p = Pixels(w, h, argb);
  std::vector<unsigned char> rgb;
  for (std::size_t i = 0; i < p.size(); i += 4) rgb.insert(rgb.end(), {p[i], p[i + 1], p[i + 2]});
  std::string out;
  stbi_write_jpg_to_func(Append, &out, w, h, 3, rgb.data(), 100);
  return out;
}

inline void PutLittle(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A 4-bit BMP with its own palette of 16 entries, bottom-up as BMPs are.
inline std::string PaletteBmp(int w, int h, const std::uint32_t (&palette)[16],
                              const std::function<int(int, int)>& index) {
  const int rowBytes = ((w + 1) / 2 + 3) / 4 * 4;
  std::string body;
  for (int y = h - 1; y >= 0; --y) {
    std::string row(static_cast<std::size_t>(rowBytes), '\0');
    for (int x = 0; x < w; ++x)
      row[static_cast<std::size_t>(x / 2)] |= static_cast<char>(index(x, y) << (x % 2 == 0 ? 4 : 0));
    body += row;
  }
  std::string f = "BM";
  const std::uint32_t offset = 14 + 40 + 64;
  PutLittle(f, offset + static_cast<std::uint32_t>(body.size()), 4);
  PutLittle(f, 0, 4);
  PutLittle(f, offset, 4);
  PutLittle(f, 40, 4);
  PutLittle(f, static_cast<std::uint32_t>(w), 4);
  PutLittle(f, static_cast<std::uint32_t>(h), 4);
  PutLittle(f, 1, 2);
  PutLittle(f, 4, 2);
  PutLittle(f, 0, 4);
  PutLittle(f, static_cast<std::uint32_t>(body.size()), 4);
  PutLittle(f, 2835, 4);
  PutLittle(f, 2835, 4);
  PutLittle(f, 16, 4);
  PutLittle(f, 0, 4);
  for (std::uint32_t c : palette) PutLittle(f, c, 4);  // 0xRRGGBB as B, G, R, 0
  return f + body;
}

}  // namespace vortan::testing
