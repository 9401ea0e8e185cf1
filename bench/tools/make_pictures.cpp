// Writes the pictures the picture benchmarks read: photo-like JPEGs of 1, 12
// and 48 megapixels, a progressive JPEG that repeats its last scan 2000
// times, a 16-bit RGBA PNG of 7000 x 7000, and a design of two colours.
// Usage: make_pictures FOLDER
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "files/picture_fixtures.hpp"

namespace {

// Smooth colours with grain, as a photo has.
std::uint32_t Photo(int x, int y, int w, int h) {
  static std::uint32_t noise = 12345;
  noise = noise * 1664525u + 1013904223u;
  const int grain = static_cast<int>(noise >> 28) - 8;
  auto channel = [grain](double v) {
    return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v) + grain, 0, 255));
  };
  return channel(127 + 120 * std::sin(x * 9.0 / w)) << 16 | channel(y * 255.0 / h) << 8 |
         channel(127 + 100 * std::cos((x + y) * 13.0 / (w + h)));
}

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_pictures FOLDER\n", stderr);
    return 2;
  }
  using namespace vortan::testing;
  const std::string folder = argv[1];
  const struct {
    const char* name;
    int w, h;
  } photos[] = {{"photo1.jpg", 1200, 900}, {"photo12.jpg", 4000, 3000}, {"photo48.jpg", 8000, 6000}};
  bool ok = true;
  for (const auto& p : photos) {
    ok = Write(folder + "/" + p.name, LibJpeg(
                                          p.w, p.h, [&](int x, int y) { return Photo(x, y, p.w, p.h); },
                                          Progression::kBaseline, 90)) &&
         ok;
  }
  ok = Write(folder + "/scanbomb.jpg", ScanBombJpeg(7000, 7000, 2000)) && ok;
  ok = Write(folder + "/deep.png", DeepPng(7000, 7000)) && ok;
  // Stripes of two colours, light grey (the fore colour 7) and black.
  ok = Write(
           folder + "/two.png",
           RgbPng(180, 180, [](int x, int y) { return (x / 3 + y) % 2 != 0 ? 0xFFAAAAAAu : 0xFF000000u; })) &&
       ok;
  return ok ? 0 : 1;
}
