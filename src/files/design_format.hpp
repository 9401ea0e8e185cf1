#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"
#include "core/result.hpp"

namespace vortan {

constexpr int kDesignHeaderSize = 32;
constexpr int kDesignFormatCode = 8;

struct DesignHeader {
  int width = 0;
  int length = 0;
  int x = 0;
  int y = 0;
  int windowColour = 0;
  int foreColour = 0;
  int backColour = 0;
  bool WholeDesign() const { return width == kGridSize && length == kGridSize; }
};

// Where the cells of a file go: the rectangle of the grid they replace and
// the width of a row in the file, which every row consumes whole.
struct DesignPlacement {
  int x = 1;
  int y = 1;
  int width = 0;
  int length = 0;
  int fileWidth = 0;
};

// The 32 header bytes, with the colours of the state.
std::string DesignHeaderBytes(const ProgramState& s, int width, int length, int x, int y);
// Makes every check in turn; fails with the number of the last one that fails.
Result<DesignHeader> CheckDesignHeader(std::string_view bytes, const std::string& signature);

void WriteDesignHeader(App& app, int channel, int width, int length, int x, int y);
// Reads and checks the header; a failed check leaves its code in errorCode
// and the header is not to be used. A failed read throws MachineError.
DesignHeader ReadDesignHeader(App& app, int channel);

// The cells of rows y.., stitches x.., one write per row; the whole grid in
// one write.
void WriteDesignCells(App& app, int channel, int width, int length, int x, int y);
// Reads the rows the placement takes, each of the file's width; a whole
// design in one read. Nothing changes until all of them are read.
std::string ReadDesignCells(App& app, int channel, const DesignPlacement& place);
// Puts cells read for the placement into its rectangle of the grid.
void PlaceDesignCells(DesignState& d, const DesignPlacement& place, const std::string& cells);

}  // namespace vortan
