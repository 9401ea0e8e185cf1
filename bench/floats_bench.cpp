// What the long-float marks add to a command's pass while "U" shows them:
// the floats of the whole knitted area worked out again and every mark drawn.
#include <benchmark/benchmark.h>

#include "bench_app.hpp"
#include "core/app.hpp"
#include "frame/float_marks.hpp"
#include "frame/otherview.hpp"

namespace vortan {
namespace {

// A design full of long floats: every row a stitch of white in 24 of blue.
void FillWithFloats(App& app) {
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch)
      SetCellColour(app.state.design, stitch, row, (stitch + row) % 24 == 0 ? 15 : 1);
  }
}

void BM_FloatMarksAfterAPass(benchmark::State& state) {
  BenchApp bench("floats");
  App& app = bench.app();
  FillWithFloats(app);
  app.state.floats.floatsShown = true;
  if (state.range(0) == 1) EnterOtherview(app);
  for (auto _ : state) RefreshFloatMarks(app);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == 1 ? "Otherview, 32400 cells" : "frame, 900 cells");
}
BENCHMARK(BM_FloatMarksAfterAPass)->Arg(0)->Arg(1);

}  // namespace
}  // namespace vortan
