// A PCX picture of any bytes, imported into the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/app.hpp"
#include "files/pcx_import.hpp"
#include "host/headless_host.hpp"
#include "host/memory_machine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vortan;
  // The screen is only drawn on; one serves every input.
  static HeadlessHost host;
  static Console console(host, Glyphs{});
  console.SetGraphicsMode(0, 0);
  MemoryMachine machine("FUZZ.PCX", std::string(reinterpret_cast<const char*>(data), size));
  App app(console, machine);
  const std::string before = app.state.design.designGrid;
  const int code = FailureNumber(ImportPcx(app, "FUZZ.PCX"));
  if (app.state.design.designGrid.size() != static_cast<std::size_t>(kGridCells)) std::abort();
  // Refused files leave the grid as it was.
  if ((code == 996 || code == kInputPastEnd) && app.state.design.designGrid != before) std::abort();
  return 0;
}
