// Any bytes as a picture file, imported into the grid.
#include <stb_image.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/app.hpp"
#include "files/exif_orientation.hpp"
#include "files/picture_import.hpp"
#include "host/headless_host.hpp"
#include "host/memory_machine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vortan;
  // The orientation reader sees every input, decodable or not.
  const int orientation = JpegOrientation(std::string_view(reinterpret_cast<const char*>(data), size));
  if (orientation < 1 || orientation > 8) std::abort();
  // A picture of many megapixels takes seconds under the sanitizers; large
  // ones run the same code as small ones, so the fuzzer keeps to small ones.
  int w = 0, h = 0, channels = 0;
  if (size <= INT32_MAX && stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) != 0 &&
      static_cast<long long>(w) * h > 1'000'000)
    return 0;
  // The screen is only drawn on; one serves every input.
  static HeadlessHost host;
  static Console console(host, Glyphs{});
  console.SetGraphicsMode(0, 0);
  MemoryMachine machine("FUZZ.PNG", std::string(reinterpret_cast<const char*>(data), size));
  App app(console, machine);
  const std::string before = app.state.design.designGrid;
  const int code = ImportPicture(app, "FUZZ.PNG").code;
  if (app.state.design.designGrid.size() != static_cast<std::size_t>(kGridCells)) std::abort();
  // A refused picture changes nothing.
  if (code != 0 && (app.state.design.designGrid != before || !app.state.design.designSaved)) std::abort();
  return 0;
}
