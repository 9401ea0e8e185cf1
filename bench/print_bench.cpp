// Printouts produced into the memory printer on a headless host, the
// status line drawn for every row as in a real run.
#include <benchmark/benchmark.h>

#include "bench_app.hpp"
#include "core/app.hpp"
#include "print/drawing_chart.hpp"
#include "print/print_range.hpp"

namespace vortan {
namespace {

// The largest printout: the whole design drawn in both colours, two passes a row.
void BM_DrawWholeDesignInColour(benchmark::State& state) {
  BenchApp b("print");
  App& app = b.app();
  for (std::size_t i = 0; i < app.state.design.designGrid.size(); ++i) {
    app.state.design.designGrid[i] = static_cast<char>((i * 7 + i / 180) % 16);
  }
  app.state.design.foreColour = 4;
  const PrintRange range = DrawingRange(app.state.design, false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    b.printer().ClearBytes();
    app.state.errorCode = 0;  // as the Print command opens its trap
    DrawDesign(app, range, 'C');
    if (app.state.errorCode != 0) state.SkipWithError("printout failed");
    bytes = b.printer().bytes().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DrawWholeDesignInColour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
