#pragma once

#include <string>

#include "core/app.hpp"
#include "core/result.hpp"

namespace vortan {

struct FloatRequest {
  std::string in;    // the input as the user named it
  int limit = 7;     // a float longer than this is long
  int stitches = 0;  // the row repeats at stitches 1 to this; 0: at the knitted width
};

// Loads the design the machine holds as kConvertInput and lists its long
// floats, a line each ("row 12 colour 15 length 9 stitches 3-11"), then
// the summary line.
Result<std::string> FloatReport(App& app, const FloatRequest& request);

}  // namespace vortan
