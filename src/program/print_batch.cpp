#include "program/print_batch.hpp"

#include "core/error_trap.hpp"
#include "core/names.hpp"
#include "print/print_charts.hpp"
#include "program/convert_command.hpp"

namespace vortan {

Outcome PrintDesign(App& app, const PrintRequest& r) {
  ProgramState& s = app.state;
  if (r.section < 1 || r.section > 3) return Failure{0, "--section takes 1, 2 or 3"};
  if (r.margin < 0 || r.margin > 99) return Failure{0, "--margin takes 0 to 99"};
  if (std::string("MRFBC").find(r.mode) == std::string::npos)
    return Failure{0, "--mode takes M, R, F, B or C"};
  if (Outcome loaded = LoadBatchInput(app, r.in, {kAllColours, r.fore, r.back}); !loaded) return loaded;
  // The chart's heading names the design as Load would after its name was typed.
  s.design.designName = PadBlanks(DesignNameOf(r.in), 10);
  s.printer.leftMargin = r.margin;
  s.errorCode = 0;
  // The design file holds no markers: the design's section is printed.
  const PrintEntry* entry = EntryForBatchName(r.chart);
  if (entry == nullptr) return Failure{0, r.chart + ": the chart is " + BatchChartNames()};
  entry->run(app, {false, r.section, r.mode});
  if (s.errorCode == 0) {
    ErrorTrap trap(s);
    trap.step([&] { app.machine.PrinterJobEnd(); });
  }
  if (s.errorCode != 0) return Failure{s.errorCode, MessageFor(s, Operation::kPrinting).text};
  return Done{};
}

}  // namespace vortan
