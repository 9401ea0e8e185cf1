#pragma once

#include <string>

#include "core/app.hpp"
#include "core/result.hpp"

namespace vortan {

struct PrintRequest {
  std::string in;
  std::string chart;         // colour, punch, mylar or drawing
  int section = 1;           // the design's stitches 1-60, 61-120 or 121-180
  int margin = 0;            // blanks before each line
  char mode = 'M';           // the drawing's mode: M, R, F, B or C
  int fore = -1, back = -1;  // the colours the chart marks; -1: the design's own
};

// Loads the file the machine holds as kConvertInput and sends the chart to
// the machine's printer exactly as the Print command would. Returns "" or
// the message of what failed.
Outcome PrintDesign(App& app, const PrintRequest& request);

}  // namespace vortan
