#pragma once

#include <string>

#include "core/app.hpp"
#include "core/result.hpp"
#include "files/colour_match.hpp"

namespace vortan {

// The name the batch machine holds the input file under.
inline const std::string kConvertInput = "INPUT";

// The colours of a batch run: those a picture's cells are matched among,
// and the fore and back colour the design takes (-1: its own).
struct BatchColours {
  ColourSet match = kAllColours;
  int fore = -1, back = -1;
};

struct ConvertRequest {
  std::string in, out;
  int cell = 8;       // pixels a side of one cell in a PNG
  bool grid = false;  // a line every 10 stitches and rows in a PNG
  BatchColours colours;
};

// The design file, PCX or picture the machine holds as kConvertInput into
// the grid, a design file with its colours; "" or the message of what
// failed, naming the file as shown.
Outcome LoadBatchInput(App& app, const std::string& shownName, const BatchColours& colours = {});
// The design name Load would take from the file's name: its first part, in capitals.
std::string DesignNameOf(const std::string& shownName);
// Reads the design file, PCX or picture the machine holds as kConvertInput
// into the grid and writes request.out as a design file (.KD) or a PNG.
// Returns "" or the message of what failed.
Outcome ConvertFiles(App& app, const ConvertRequest& request);

}  // namespace vortan
