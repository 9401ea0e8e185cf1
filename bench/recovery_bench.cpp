// A key typed while the recovery copy is written: the command loop hands the
// copy over and goes on, the disc work (two files written and synced, two
// renames, the folder synced) runs on the store's own thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench_app.hpp"
#include "host/recovery_store.hpp"
#include "program/command_loop.hpp"
#include "program/recovery_copy.hpp"

namespace vortan {
namespace {

// Each pass: a typed "6" paints on the move, and after 2 seconds of quiet
// (virtual time) the pass hands a new copy over. The time is the whole pass
// as the user waits for it; the window shows the key's frame after it.
void BM_KeyWhileTheCopyIsWritten(benchmark::State& state) {
  BenchApp bench("recovery");
  App& app = bench.app();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vortan-bench-state-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  FileRecoveryStore store(folder.string(), "/bench", true);
  app.recovery.store = &store;
  app.recovery.build = BuildRecoveryCopy;
  BeginCommandLoop(app);
  app.state.design.paintOnMove = true;
  bool east = true;
  for (auto _ : state) {
    bench.host().Delay(2.5);
    bench.host().AddKey(east ? "6" : "4");
    CommandPass(app);
    if (app.state.frame.needleStitch == (east ? kGridSize : 1)) east = !east;
  }
  state.SetItemsProcessed(state.iterations());
  store.Flush();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_KeyWhileTheCopyIsWritten)->Unit(benchmark::kMicrosecond);

// The same copy written where the pass waits for it, as a signal's end does.
void BM_CopyWrittenAndSynced(benchmark::State& state) {
  BenchApp bench("recovery-sync");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vortan-bench-sync-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  FileRecoveryStore store(folder.string(), "/bench", true);
  RecoveryCopy copy = BuildRecoveryCopy(bench.app());
  copy.time = "26/12/24 23:10";
  for (auto _ : state) store.KeepNow(copy);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_CopyWrittenAndSynced)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
