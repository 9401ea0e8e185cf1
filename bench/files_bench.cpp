// Design files and PCX pictures through the real machine services, in a
// temporary folder, on a headless host. Each figure is one operation.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_app.hpp"
#include "core/app.hpp"
#include "files/load.hpp"
#include "files/pcx_import.hpp"
#include "files/save.hpp"

namespace vortan {
namespace {

// The program after start-up with a varied, named design.
struct FilesBench : BenchApp {
  explicit FilesBench(const std::string& tag) : BenchApp("files-" + tag), app(&BenchApp::app()) {
    for (std::size_t i = 0; i < app->state.design.designGrid.size(); ++i) {
      app->state.design.designGrid[i] = static_cast<char>((i * 7 + i / 180) % 16);
    }
    app->state.design.designName = "BENCH     ";
    app->state.files.fileBaseName = "BENCH        ";
  }
  App* app;
};

// Replaces BENCH.KD each time: temporary file written and flushed to the
// disc, backup renamed, folder flushed.
void BM_SaveWholeDesign(benchmark::State& state) {
  FilesBench b("save");
  WriteDesignFile(*b.app, 'S', b.app->state.design.designName);
  for (auto _ : state) {
    WriteDesignFile(*b.app, 'S', b.app->state.design.designName);
    if (b.app->state.errorCode != 0) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveWholeDesign)->Unit(benchmark::kMillisecond);

// Open, header, 32400 cells, close, and the rebuilt frame and whole-design page.
void BM_LoadWholeDesign(benchmark::State& state) {
  FilesBench b("load");
  WriteDesignFile(*b.app, 'S', b.app->state.design.designName);
  b.app->state.files.loadMethod = "D";
  for (auto _ : state) {
    if (LoadDesignFile(*b.app) != DesignLoad::kRebuilt) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadWholeDesign)->Unit(benchmark::kMicrosecond);

// The display rebuild alone, to tell the file work from the drawing.
void BM_RebuildAfterLoad(benchmark::State& state) {
  FilesBench b("rebuild");
  for (auto _ : state) RebuildAfterLoad(*b.app);
}
BENCHMARK(BM_RebuildAfterLoad)->Unit(benchmark::kMicrosecond);

// A 320 x 200 picture of short runs and single pixels, as paint programs write.
void BM_ImportPcx320x200(benchmark::State& state) {
  FilesBench b("pcx");
  std::string pcx(kPcxHeaderSize, '\0');
  pcx[0] = 10;
  pcx[3] = 8;
  pcx[8] = static_cast<char>(319 & 0xFF);
  pcx[9] = static_cast<char>(319 >> 8);
  pcx[10] = static_cast<char>(199);
  pcx[65] = 1;
  pcx[66] = static_cast<char>(320 & 0xFF);
  pcx[67] = static_cast<char>(320 >> 8);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; x += 4) {
      if ((x / 4 + y) % 2 == 0) {
        pcx += '\xC4';
        pcx += static_cast<char>(y % 16);
      } else {
        for (int i = 0; i < 4; ++i) pcx += static_cast<char>((x + i) % 16);
      }
    }
  }
  pcx += '\x0C' + std::string(768, '\0');
  b.Write("PIC.PCX", pcx);
  for (auto _ : state) {
    if (!ImportPcx(*b.app, "PIC.PCX")) state.SkipWithError("import failed");
  }
}
BENCHMARK(BM_ImportPcx320x200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vortan
