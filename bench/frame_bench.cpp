// Throughput of the editing moves on a headless App: drawing goes to the
// emulated pages in memory, so a move must cost microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.hpp"
#include "core/app.hpp"
#include "frame/design_frame.hpp"
#include "frame/frame_keys.hpp"
#include "frame/otherview.hpp"
#include "frame/overview.hpp"
#include "frame/scroll.hpp"
#include "program/command_loop.hpp"

namespace vortan {
namespace {

// Sweeps the needle from one side of the grid to the other and back with
// hand mode off: 29 steps cross the window, the other 150 scroll it.
void BM_NeedleMovesHandModeOff(benchmark::State& state) {
  BenchApp bench("frame");
  App& app = bench.app();
  app.state.design.paintOnMove = true;
  std::int64_t moves = 0;
  std::int64_t scrolls = 0;
  bool east = true;
  for (auto _ : state) {
    const int first = app.state.frame.frameFirstStitch;
    FrameKey(app, east ? "6" : "4");
    scrolls += app.state.frame.frameFirstStitch != first ? 1 : 0;
    ++moves;
    if (app.state.frame.needleStitch == (east ? kGridSize : 1)) east = !east;
  }
  state.SetItemsProcessed(moves);
  state.counters["scroll share"] = static_cast<double>(scrolls) / static_cast<double>(moves);
}
BENCHMARK(BM_NeedleMovesHandModeOff);

// Steps inside the window only (no scrolling), hand mode off.
void BM_NeedleMovesInsideTheWindow(benchmark::State& state) {
  BenchApp bench("frame");
  App& app = bench.app();
  app.state.design.paintOnMove = true;
  bool east = true;
  for (auto _ : state) {
    FrameKey(app, east ? "6" : "4");
    if (app.state.frame.needleFrameCol == (east ? 30 : 1)) east = !east;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NeedleMovesInsideTheWindow);

// Rows scroll too: from the middle of the design the diagonal sweep scrolls
// both ways at every step once the needle is on the window's edge.
void BM_NeedleDiagonalScrolls(benchmark::State& state) {
  BenchApp bench("frame");
  App& app = bench.app();
  PlaceNeedle(app.state.frame, 91, 91);
  BuildDesignFrame(app, 0);
  app.state.design.paintOnMove = true;
  std::int64_t scrolls = 0;
  bool southEast = true;
  for (auto _ : state) {
    const int stitch = app.state.frame.needleStitch;
    const int first = app.state.frame.frameFirstStitch;
    FrameKey(app, southEast ? "3" : "7");
    scrolls += app.state.frame.frameFirstStitch != first ? 1 : 0;
    if (app.state.frame.needleStitch == stitch) southEast = !southEast;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["scroll share"] = static_cast<double>(scrolls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NeedleDiagonalScrolls);

// The whole pass of the command loop for a typed "6" or "4": key reading,
// dispatch, the move and the error field.
void BM_NeedleKeysThroughTheCommandLoop(benchmark::State& state) {
  BenchApp bench("frame");
  App& app = bench.app();
  BeginCommandLoop(app);
  app.state.design.paintOnMove = true;
  bool east = true;
  for (auto _ : state) {
    bench.host().AddKey(east ? "6" : "4");
    CommandPass(app);
    if (app.state.frame.needleStitch == (east ? kGridSize : 1)) east = !east;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NeedleKeysThroughTheCommandLoop);

// Otherview mode with hand mode off: each move paints the cell left and
// moves the sprite.
void BM_OtherviewMoves(benchmark::State& state) {
  BenchApp bench("frame");
  App& app = bench.app();
  EnterOtherview(app);
  app.state.design.paintOnMove = true;
  bool east = true;
  for (auto _ : state) {
    OtherviewKey(app, east ? "6" : "4");
    if (app.state.frame.needleStitch == (east ? kGridSize : 1)) {
      east = !east;
      OtherviewKey(app, app.state.frame.needleRow < kGridSize ? "2" : "\x1e");
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OtherviewMoves);

void BM_DrawOverview(benchmark::State& state) {
  BenchApp bench("frame");
  for (auto _ : state) DrawOverview(bench.app());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawOverview);

}  // namespace
}  // namespace vortan
