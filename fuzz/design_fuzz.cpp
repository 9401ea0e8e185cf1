// A design file of any bytes, loaded whole and merged at the needle; a file
// that is refused or ends early changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/app.hpp"
#include "files/load.hpp"
#include "frame/scroll.hpp"
#include "host/headless_host.hpp"
#include "host/memory_machine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vortan;
  // The screen is only drawn on; one serves every input.
  static HeadlessHost host;
  static Console console(host, Glyphs{});
  for (const char* method : {"D", "M"}) {
    // The key that answers a failure message, typed after it shows.
    while (!console.ReadKey().empty()) {
    }
    host.AddPause();
    host.AddKey(" ");
    console.SetGraphicsMode(0, 0);
    MemoryMachine machine("FUZZ.KD", std::string(reinterpret_cast<const char*>(data), size));
    App app(console, machine);
    ProgramState& s = app.state;
    s.files.loadMethod = method;
    s.files.fileBaseName = "FUZZ         ";
    PlaceNeedle(s.frame, 175, 170);
    const ProgramState before = s;
    DesignLoad loaded = DesignLoad::kNotRead;
    try {
      loaded = LoadDesignFile(app);
    } catch (const InputExhausted&) {
    }
    if (s.design.designGrid.size() != static_cast<std::size_t>(kGridCells)) std::abort();
    // A file refused or cut short changes nothing.
    if (loaded == DesignLoad::kNotRead && (s.design.designGrid != before.design.designGrid ||
                                           s.design.designSaved != before.design.designSaved ||
                                           s.design.designName != before.design.designName ||
                                           s.design.foreColour != before.design.foreColour)) {
      std::abort();
    }
    if (s.design.foreColour > 15 || s.design.backColour > 15 || s.design.windowColour > 15) std::abort();
  }
  return 0;
}
