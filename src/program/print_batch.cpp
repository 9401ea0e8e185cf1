#include "program/print_batch.hpp"

#include <algorithm>
#include <cctype>

#include "core/error_trap.hpp"
#include "core/names.hpp"
#include "print/drawing_chart.hpp"
#include "print/mylar_chart.hpp"
#include "print/print_range.hpp"
#include "print/text_chart.hpp"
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
  std::string name = r.in.substr(r.in.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  s.design.designName = PadBlanks(name, 10);
  s.printer.leftMargin = r.margin;
  s.errorCode = 0;
  // The design file holds no markers: the design's section is printed.
  const PrintRange chart = ChartRange(s, false, r.section);
  if (r.chart == "colour") {
    PrintTextChart(app, chart, TextChart::kColour);
  } else if (r.chart == "punch") {
    PrintTextChart(app, chart, TextChart::kPunch);
  } else if (r.chart == "mylar") {
    PrintMylarChart(app, chart);
  } else if (r.chart == "drawing") {
    DrawDesign(app, DrawingRange(s, false), r.mode);
  } else {
    return r.chart + ": the chart is colour, punch, mylar or drawing";
  }
  if (s.errorCode == 0) {
    ErrorTrap trap(s);
    trap.step([&] { app.machine.PrinterJobEnd(); });
  }
  if (s.errorCode != 0) return MessageFor(s, Operation::kPrinting).text;
  return "";
}

}  // namespace vortan
