// The biggest printout, the whole design drawn in mode "C" (two passes of 150
// lines of 900 columns), sent by the real Print command and rendered by the
// emulated printer to a PDF and to a PNG at 300 dpi.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_app.hpp"
#include "core/state.hpp"
#include "print/print_command.hpp"
#include "printer/escp_printer.hpp"
#include "printer/page_output.hpp"

namespace vortan {
namespace {

// A checker of the fore and back colours; dark grey and light blue print
// medium density, five dots a cell standing apart: the most marks.
// Black and blue print solid bars.
std::string WholeDesignDrawing(int fore, int back) {
  BenchApp bench("printer");
  App& app = bench.app();
  ProgramState& s = app.state;
  s.design.foreColour = fore;
  s.design.backColour = back;
  for (int row = 1; row <= 180; ++row) {
    for (int stitch = 1; stitch <= 180; ++stitch) {
      SetCellColour(s.design, stitch, row, ((row / 3 + stitch / 4) % 2) != 0 ? fore : back);
    }
  }
  bench.host().AddKeys({"D", "C"});
  PrintCommand(app);
  return bench.printer().bytes();
}

template <class Output>
void Render(benchmark::State& state, Output output) {
  const std::string stream =
      WholeDesignDrawing(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const Glyphs& glyphs = ProcessGlyphs();
  std::size_t size = 0;
  std::size_t marks = 0;
  for (auto _ : state) {
    EscpPrinter printer(glyphs, kLetterPaper);
    printer.Feed(stream);
    const std::vector<PrintedPage> pages = printer.TakePages();
    marks = pages.at(0).marks.size();
    size = 0;
    if (!output(pages, [&](std::string_view bytes) {
          size += bytes.size();
          return true;
        })) {
      state.SkipWithError("the output failed");
    }
  }
  state.counters["stream_bytes"] = static_cast<double>(stream.size());
  state.counters["marks"] = static_cast<double>(marks);
  state.counters["file_bytes"] = static_cast<double>(size);
}

void BM_DrawingModeCToPdf(benchmark::State& state) {
  Render(state, [](const std::vector<PrintedPage>& pages, const ByteSink& out) {
    return WritePdf(pages, kLetterPaper, out);
  });
}

void BM_DrawingModeCToPng300(benchmark::State& state) {
  Render(state, [](const std::vector<PrintedPage>& pages, const ByteSink& out) {
    return WritePagePng(pages.at(0), kLetterPaper, 300, out);
  });
}

// Fore and back colour: dark grey on light blue, then black on blue.
BENCHMARK(BM_DrawingModeCToPdf)->Args({8, 9})->Args({0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingModeCToPng300)->Args({8, 9})->Args({0, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
