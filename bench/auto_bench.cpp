// Auto playback through the command loop: an auto that paints every cell of
// the 180 x 180 design in Otherview mode, on a headless host.
#include <benchmark/benchmark.h>

#include <string>

#include "autos/playback.hpp"
#include "bench_app.hpp"
#include "core/app.hpp"
#include "program/command_loop.hpp"

namespace vortan {
namespace {

// Enter Otherview, go to the first row and stitch, then for each of 180 rows
// paint and step right 180 times, and go down a row and back to stitch 1.
constexpr const char* kPaintAll = "$\\U\\H {*1 {*2 56 {@2 {V1 {<179 {@1";

void BM_AutoPaintsWholeDesignInOtherview(benchmark::State& state) {
  BenchApp bench("auto");
  App& app = bench.app();
  BeginCommandLoop(app);
  ProgramState& s = app.state;
  s.autos.autoDefined[1] = true;
  s.autos.autoTexts[1] = kPaintAll;
  std::int64_t keys = 0;
  for (auto _ : state) {
    s.autos.autoValues[1] = s.autos.autoValues[2] = "180";
    s.design.foreColour = (s.design.foreColour + 1) % 16;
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
  if (s.otherview.viewMode != 1 || CellColour(s.design, 180, 180) != s.design.foreColour)
    state.SkipWithError("the design was not painted");
  state.counters["keys/s"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPaintsWholeDesignInOtherview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
