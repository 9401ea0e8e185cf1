#pragma once

#include <string>

#include "core/app.hpp"
#include "core/result.hpp"
#include "printer/printed_page.hpp"
#include "printer/punch_card.hpp"

namespace vortan {

struct CardRequest {
  std::string in;   // the input as the user named it
  std::string out;  // the output file as the host names it: .svg, else a PDF
  int stitches = 24;
  int width = 0;                    // 0: the card's stitches, or a block file's width
  int firstRow = 0, lastRow = 0;    // 0: from row 1 up to the highest row with a hole
  int minRows = kShortestCardRows;  // the loop reads at least this many rows
  int fore = -1;                    // the colour punched; -1: the design's fore colour
  Paper paper = kLetterPaper;
};

// Loads the design or block the machine holds as kConvertInput, takes the
// motif (stitches 1 to W, rows FIRST to LAST; a block's own stitches and
// rows) and writes its card, true size, to out, whole or not at all. Returns
// "" or the one-line message of what was refused or failed.
Outcome CardCommand(App& app, const CardRequest& request);

}  // namespace vortan
