// The undo history with steps that change the whole design: how long closing
// one takes and how many of them the history keeps within its memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/state.hpp"
#include "core/undo_history.hpp"

namespace vortan {
namespace {

// A picture-like design (bands of colour) and a stitch pattern, in turn: a
// Load, New or swap replacing every cell.
std::string WholeDesign(int i) {
  std::string grid(kGridCells, '\0');
  for (std::size_t c = 0; c < grid.size(); ++c) {
    const int row = static_cast<int>(c) / kGridSize, stitch = static_cast<int>(c) % kGridSize;
    grid[c] =
        static_cast<char>(i % 2 == 0 ? (row / 12 + stitch / 20 + i) % 16 : (stitch * 3 + row * 5 + i) % 16);
  }
  return grid;
}

// Random colours 0-15 in every cell: the least a step can be packed.
std::string NoiseDesign(std::uint32_t seed) {
  std::string grid(kGridCells, '\0');
  for (char& c : grid) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 28);
  }
  return grid;
}

void FillHistory(benchmark::State& state, std::string (*design)(int)) {
  constexpr int kSteps = 2000;
  std::size_t kept = 0, bytes = 0;
  for (auto _ : state) {
    ProgramState s;
    UndoHistory h;
    for (int i = 0; i < kSteps; ++i) {
      h.Open(s);
      s.design.designGrid = design(i);
      h.Close(s);
    }
    kept = h.UndoSteps();
    bytes = h.MemoryBytes();
  }
  state.counters["steps_kept"] = static_cast<double>(kept);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["steps/s"] = benchmark::Counter(
      static_cast<double>(kSteps) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UndoWholeDesignSteps(benchmark::State& state) {
  FillHistory(state, WholeDesign);
}
BENCHMARK(BM_UndoWholeDesignSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoWholeDesignNoiseSteps(benchmark::State& state) {
  FillHistory(state, [](int i) { return NoiseDesign(static_cast<std::uint32_t>(i)); });
}
BENCHMARK(BM_UndoWholeDesignNoiseSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vortan
