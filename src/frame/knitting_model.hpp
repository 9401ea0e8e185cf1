#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.hpp"

namespace vortan {

// Needles of a machine's bed: L100 .. L1 left of centre, R1 .. R100 right of
// it. A needle is a signed number, -n for Ln and n for Rn; 0 is none.
constexpr int kBedSide = 100;
// Repeats of the knitting counted before the count stops.
constexpr int kMostRepeats = 999;

// What is knitted: rows firstRow..lastRow (row indices, lastRow knitted
// first) and stitches firstStitch..lastStitch.
struct KnitRange {
  enum class From { kBlock, kDrawn, kWhole };
  int firstRow = 1, lastRow = kGridSize;
  int firstStitch = 1, lastStitch = kGridSize;
  From from = From::kWhole;
  int Rows() const { return lastRow - firstRow + 1; }
  int Width() const { return lastStitch - firstStitch + 1; }
  // The row index of the count'th row knitted (1 = the bottom row).
  int RowOf(int count) const { return lastRow - count + 1; }
};

// The marked block when both markers are set, else the rows and stitches
// holding any cell not of the back colour, else the whole design.
KnitRange KnittedRange(const DesignState& d);

// Where the knitting stands: the row count within the repeat, the repeat,
// the carriage's side for the first row, the knitter's leftmost needle in
// use (0: centred) and the face the view shows.
struct KnitPlace {
  int count = 1;
  int repeat = 1;
  bool firstFromRight = true;
  int firstNeedle = 0;
  bool knitSide = false;  // false: the purl side, as the knitter faces the bed
  // Rows knitted up to and with this one, over every repeat.
  int Knitted(int rows) const { return (repeat - 1) * rows + count; }
};

// The carriage alternates: the first row from the chosen side, then back;
// knitted counts over every repeat.
bool RowFromRight(const KnitPlace& place, int knitted);

// The bed as the knitter faces it, purl side towards her: position 0 is her
// leftmost needle in use. The card's order puts the range's first stitch on
// the rightmost needle, so the fabric's right side, away from her, shows
// the design as drawn.
int StitchAtPosition(const KnitRange& range, int position);

struct ColourRun {
  int count;
  int colour;
};
// The colour runs of a row of the range in knitting order: from the
// carriage's side, along the bed as the knitter faces it.
std::vector<ColourRun> RowRuns(const DesignState& d, const KnitRange& range, int row, bool fromRight);

// How much a run says: "12 A black, ", "12 A, " or "12A ".
enum class RunForm { kNamed, kLettered, kShort };
struct RunPiece {
  std::string text;  // the count, a blank unless short, and the colour
  std::string separator;
  int colour;
};
// The runs laid out in lines of at most width characters, the lines of the
// fullest form that fits in maxLines; the shortest form is cut to fit.
std::vector<std::vector<RunPiece>> RunLines(const DesignState& d, const std::vector<ColourRun>& runs,
                                            int width, int maxLines);
// A run line as the screen shows it.
std::string LineText(const std::vector<RunPiece>& line);
std::string_view ColourName(int colour);

// The needle of the leftmost stitch when the knitting is centred on the bed,
// an odd width putting its extra needle on the left.
int CentredFirstNeedle(int width);
// The needle offset stitches right of the first one.
int NeedleAt(int firstNeedle, int offset);
// "L12" or "R5".
std::string NeedleName(int needle);
// A needle typed as "L12" or "R5" (1..100 after the side); none otherwise.
std::optional<int> ParseNeedle(std::string_view text);
bool FitsOnBed(int firstNeedle, int width);
// The first needle in use: the one set, else the centred one.
int FirstNeedle(const KnitPlace& place, int width);

// The remembered place of the design (its real folder and name; the start
// folder for a design never saved), clamped to the range; the defaults when
// nothing is remembered or it no longer fits. A place kept by name alone,
// as older versions did, gives its row and carriage side when the folder
// has none.
KnitPlace RecallKnitPlace(App& app, const KnitRange& range);
// Remembers the place; a state folder that cannot be written loses nothing
// of the design.
void RememberKnitPlace(App& app, const KnitPlace& place);
// The state file of a design: the folder and name with every character
// but letters and digits written as "_" and two hexadecimal digits; a name
// too long for a file system keeps its end and a hash of the whole.
std::string KnitPlaceFile(const std::string& folder, const std::string& name);
// The folder a design's place is kept by: the real folder of its file,
// with a separator at its end, else the design folder as typed.
std::string KnitPlaceFolder(App& app);

}  // namespace vortan
