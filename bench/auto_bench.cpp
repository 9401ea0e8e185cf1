// Auto playback through the command loop: an auto that paints every cell of
// the 180 x 180 design in Otherview mode, on a headless host.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "autos/playback.hpp"
#include "core/app.hpp"
#include "core/command_loop.hpp"
#include "core/startup.hpp"
#include "host/headless_host.hpp"
#include "host/host_settings.hpp"
#include "host/posix_machine.hpp"
#include "host/printer_sink.hpp"

namespace vortan {
namespace {

// Enter Otherview, go to the first row and stitch, then for each of 180 rows
// paint and step right 180 times, and go down a row and back to stitch 1.
constexpr const char* kPaintAll = "$\\U\\H {*1 {*2 56 {@2 {V1 {<179 {@1";

void BM_AutoPaintsWholeDesignInOtherview(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vortan-auto-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(folder);
  HeadlessHost host;
  Console console(host, Glyphs{});
  MemoryPrinter printer;
  HostSettings settings;
  settings.startFolder = folder.string();
  PosixMachine machine(settings, printer);
  App app(console, machine);
  StartUp(app);
  BeginCommandLoop(app);
  ProgramState& s = app.state;
  s.autoDefined[1] = -1;
  s.autoTexts[1] = kPaintAll;
  std::int64_t keys = 0;
  for (auto _ : state) {
    s.autoValues[1] = s.autoValues[2] = "180";
    s.foreColour = (s.foreColour + 1) % 16;
    StartAuto(app, 1);
    try {
      // Each pass runs one key; the last waits for the keyboard and ends the run.
      for (;;) {
        CommandPass(app);
        ++keys;
      }
    } catch (const InputExhausted&) {
    }
  }
  if (s.viewMode != 1 || CellColour(s, 180, 180) != s.foreColour)
    state.SkipWithError("the design was not painted");
  state.counters["keys/s"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_AutoPaintsWholeDesignInOtherview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
