// Pictures through the PCX method, on a headless host: a phone photo and a
// picture of the grid's own size. Each figure is the import and the rebuilt
// screen.
#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_app.hpp"
#include "files/load.hpp"
#include "files/picture_import.hpp"

namespace vortan {
namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Smooth colours with grain, as a photo has.
std::vector<unsigned char> PhotoPixels(int w, int h) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
  std::uint32_t noise = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int grain = static_cast<int>(noise >> 28) - 8;
      unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned char>(std::clamp(x * 255 / w + grain, 0, 255));
      p[1] = static_cast<unsigned char>(std::clamp(y * 255 / h + grain, 0, 255));
      p[2] = static_cast<unsigned char>(std::clamp((x + y) * 127 / (w + h) + 64 + grain, 0, 255));
    }
  }
  return rgb;
}

void ImportAndShow(benchmark::State& state, const std::string& name, const std::string& bytes) {
  BenchApp b("picture");
  b.Write(name + (bytes[0] == '\xFF' ? ".JPG" : ".PNG"), bytes);
  for (auto _ : state) {
    if (!ImportPcxOrPicture(b.app(), name)) state.SkipWithError("import failed");
    RebuildAfterLoad(b.app());
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_PictureJpeg4000x3000(benchmark::State& state) {
  const std::vector<unsigned char> rgb = PhotoPixels(4000, 3000);
  std::string jpeg;
  stbi_write_jpg_to_func(Append, &jpeg, 4000, 3000, 3, rgb.data(), 90);
  ImportAndShow(state, "PHOTO", jpeg);
}
BENCHMARK(BM_PictureJpeg4000x3000)->Unit(benchmark::kMillisecond);

void BM_PicturePng180x180(benchmark::State& state) {
  const std::vector<unsigned char> rgb = PhotoPixels(180, 180);
  std::string png;
  stbi_write_png_to_func(Append, &png, 180, 180, 3, rgb.data(), 180 * 3);
  ImportAndShow(state, "SMALL", png);
}
BENCHMARK(BM_PicturePng180x180)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
