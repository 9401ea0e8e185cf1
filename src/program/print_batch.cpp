#include "program/print_batch.hpp"

#include "core/error_trap.hpp"
#include "core/names.hpp"
#include "print/print_charts.hpp"
#include "program/convert_command.hpp"

namespace vortan {

std::string PrintDesign(App& app, const PrintRequest& r) {
  ProgramState& s = app.state;
  if (r.section < 1 || r.section > 3) return "--section takes 1, 2 or 3";
  if (r.margin < 0 || r.margin > 99) return "--margin takes 0 to 99";
  if (std::string("MRFBC").find(r.mode) == std::string::npos) return "--mode takes M, R, F, B or C";
  if (std::string error = LoadBatchInput(app, r.in, {kAllColours, r.fore, r.back}); !error.empty())
    return error;
  // The chart's heading names the design as Load would after its name was typed.
  s.design.designName = PadBlanks(DesignNameOf(r.in), 10);
  s.printer.leftMargin = r.margin;
  s.errorCode = 0;
  // The design file holds no markers: the design's section is printed.
  const PrintEntry* entry = EntryForBatchName(r.chart);
  if (entry == nullptr) return r.chart + ": the chart is " + BatchChartNames();
  entry->run(app, {false, r.section, r.mode});
  if (s.errorCode == 0) {
    ErrorTrap trap(s);
    trap.step([&] { app.machine.PrinterJobEnd(); });
  }
  if (s.errorCode != 0) return MessageFor(s, Operation::kPrinting).text;
  return "";
}

}  // namespace vortan
