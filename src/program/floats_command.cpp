#include "program/floats_command.hpp"

#include "frame/floats.hpp"
#include "program/convert_command.hpp"

namespace vortan {

Result<std::string> FloatReport(App& app, const FloatRequest& r) {
  if (Outcome loaded = LoadBatchInput(app, r.in); !loaded) return loaded.failure();
  const DesignState& d = app.state.design;
  KnitRange range = KnittedRange(d);
  if (r.stitches > 0) {
    range.firstStitch = 1;
    range.lastStitch = r.stitches;
  }
  const std::vector<LongFloat> floats = LongFloats(d, range, r.limit);
  std::string text;
  for (const LongFloat& f : floats) {
    text += "row " + std::to_string(kGridSize + 1 - f.row) + " colour " + std::to_string(f.colour) +
            " length " + std::to_string(f.length) + " stitches " + std::to_string(f.firstStitch) + "-" +
            std::to_string(f.lastStitch) + "\n";
  }
  return text + FloatSummary(floats, r.limit) + "\n";
}

}  // namespace vortan
