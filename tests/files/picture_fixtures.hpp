#pragma once

#include <stb_image_write.h>
#include <zlib.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

enum class Progression { kBaseline, kLibjpegScript, kEveryCoefficient };

// A JPEG through libjpeg: baseline, progressive by libjpeg's own script, or
// progressive with a valid scan for each coefficient of the grey channel.
inline std::string LibJpeg(int w, int h, const std::function<std::uint32_t(int, int)>& rgb,
                           Progression progression, int quality = 90) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  std::vector<jpeg_scan_info> scans;
  if (progression == Progression::kLibjpegScript) jpeg_simple_progression(&c);
  if (progression == Progression::kEveryCoefficient) {
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) scans.push_back({1, {0, 0, 0, 0}, k, k, 0, 0});
    for (int comp = 1; comp < 3; ++comp) scans.push_back({1, {comp, 0, 0, 0}, 1, 63, 0, 0});
    c.scan_info = scans.data();
    c.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = rgb(x, y);
      row[static_cast<std::size_t>(x) * 3] = static_cast<JSAMPLE>(v >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<JSAMPLE>(v >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<JSAMPLE>(v);
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&c, &p, 1);
  }
  jpeg_finish_compress(&c);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  jpeg_destroy_compress(&c);
  std::free(out);
  return bytes;
}

// A progressive JPEG whose last scan comes again and again: a small file
// that takes a pass over the whole picture for every scan.
inline std::string ScanBombJpeg(int w, int h, int scans) {
  const std::string plain = LibJpeg(
      w, h, [](int, int) { return 0x808080u; }, Progression::kLibjpegScript);
  const std::size_t last = plain.rfind("\xFF\xDA");
  const std::size_t end = plain.rfind("\xFF\xD9");
  const std::string scan = plain.substr(last, end - last);
  std::string bomb = plain.substr(0, end);
  for (int i = 0; i < scans; ++i) bomb += scan;
  return bomb + "\xFF\xD9";
}

inline void PutBig(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift & 0xFF);
}

inline std::string PngChunk(const std::string& type, const std::string& body) {
  std::string chunk;
  PutBig(chunk, static_cast<std::uint32_t>(body.size()));
  chunk += type + body;
  const auto* typed = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  PutBig(chunk, static_cast<std::uint32_t>(crc32(0L, typed, static_cast<uInt>(body.size() + 4))));
  return chunk;
}

// A black PNG of 16-bit RGBA pixels: a small file that decodes to 8 bytes a pixel.
inline std::string DeepPng(int w, int h) {
  std::string header;
  PutBig(header, static_cast<std::uint32_t>(w));
  PutBig(header, static_cast<std::uint32_t>(h));
  header += std::string("\x10\x06\0\0\0", 5);
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  std::vector<Bytef> row(static_cast<std::size_t>(w) * 8 + 1, 0), out(1 << 16);
  std::string data;
  for (int y = 0; y <= h; ++y) {
    z.next_in = row.data();
    z.avail_in = y < h ? static_cast<uInt>(row.size()) : 0;
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, y < h ? Z_NO_FLUSH : Z_FINISH);
      data.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", data) + PngChunk("IEND", "");
}

// A GIF of palette numbers, one frame or more, its codes stored without
// compression (a clear code before the table would widen them).
inline std::string PaletteGif(int w, int h, const std::vector<std::uint32_t>& palette,
                              const std::vector<std::function<int(int, int)>>& frames) {
  int bits = 1;
  while ((1u << bits) < palette.size()) ++bits;
  const int minCode = std::max(2, bits);
  const unsigned clear = 1u << minCode;
  std::string g = "GIF89a";
  PutLittle(g, static_cast<std::uint32_t>(w), 2);
  PutLittle(g, static_cast<std::uint32_t>(h), 2);
  g += static_cast<char>(0xF0 | (bits - 1));
  g += std::string(2, '\0');
  for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
    const std::uint32_t c = i < palette.size() ? palette[i] : 0;
    g += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
  }
  for (const auto& index : frames) {
    g += '\x2C';
    PutLittle(g, 0, 4);
    PutLittle(g, static_cast<std::uint32_t>(w), 2);
    PutLittle(g, static_cast<std::uint32_t>(h), 2);
    g += '\0';
    g += static_cast<char>(minCode);
    std::string codes;
    std::uint32_t acc = 0;
    int have = 0;
    auto put = [&](unsigned code) {
      acc |= code << have;
      have += minCode + 1;
      while (have >= 8) {
        codes += static_cast<char>(acc & 0xFF);
        acc >>= 8;
        have -= 8;
      }
    };
    int run = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (run == 0) put(clear);
        put(static_cast<unsigned>(index(x, y)));
        run = (run + 1) % static_cast<int>(clear - 3);
      }
    }
    put(clear + 1);
    if (have > 0) codes += static_cast<char>(acc & 0xFF);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
      const std::string block = codes.substr(at, 255);
      g += static_cast<char>(block.size());
      g += block;
    }
    g += '\0';
  }
  return g + "\x3B";
}

}  // namespace vortan::testing
