// Any bytes as a picture file, imported into the grid; a JPEG also decoded
// at full size beside its scaled decode.
#include <stb_image.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/app.hpp"
#include "files/exif_orientation.hpp"
#include "files/jpeg_reader.hpp"
#include "files/picture_import.hpp"
#include "host/headless_host.hpp"
#include "host/memory_machine.hpp"

namespace {

// The pixels a JPEG's frame header announces; 0 when there is none.
long long JpegPixels(std::string_view b) {
  auto at = [&](std::size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0u; };
  for (std::size_t i = 2; i + 9 < b.size();) {
    if (at(i) != 0xFF) return 0;
    const unsigned marker = at(i + 1);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return static_cast<long long>(at(i + 5) << 8 | at(i + 6)) * (at(i + 7) << 8 | at(i + 8));
    i += 2 + (at(i + 2) << 8 | at(i + 3));
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vortan;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The orientation reader sees every input, decodable or not.
  const int orientation = JpegOrientation(bytes);
  if (orientation < 1 || orientation > 8) std::abort();
  // A picture of many megapixels takes seconds under the sanitizers; large
  // ones run the same code as small ones, so the fuzzer keeps to small ones.
  int w = 0, h = 0, channels = 0;
  if (size <= INT32_MAX && stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) != 0 &&
      static_cast<long long>(w) * h > 1'000'000)
    return 0;
  const bool jpeg = bytes.starts_with("\xFF\xD8\xFF");
  if (jpeg && JpegPixels(bytes) > 1'000'000) return 0;
  // The screen is only drawn on; one serves every input.
  static HeadlessHost host;
  static Console console(host, Glyphs{});
  console.SetGraphicsMode(0, 0);
  MemoryMachine machine("FUZZ.PNG", std::string(bytes));
  App app(console, machine);
  const std::string before = app.state.design.designGrid;
  const int code = FailureNumber(ImportPicture(app, "FUZZ.PNG"));
  if (app.state.design.designGrid.size() != static_cast<std::size_t>(kGridCells)) std::abort();
  // A refused picture changes nothing.
  if (code != 0 && (app.state.design.designGrid != before || !app.state.design.designSaved)) std::abort();
  if (!jpeg || code != 0 || JpegPixels(bytes) > 250'000) return 0;
  // The full decode fills the same cells with colours.
  CellFitter scaled, full;
  if (!ReadJpeg(machine, "FUZZ.PNG", scaled)) std::abort();
  if (!ReadJpeg(machine, "FUZZ.PNG", full, JpegScale::kFull)) return 0;
  if (full.Cells().width != scaled.Cells().width || full.Cells().height != scaled.Cells().height)
    std::abort();
  for (const std::int64_t average : full.Averages()) {
    if (average < -1 || average > 0xFFFFFF) std::abort();
  }
  return 0;
}
