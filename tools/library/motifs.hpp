#pragma once

#include <string>
#include <vector>

namespace vortan::library {

// A motif as drawn: rows from the top, "#" the contrast colour and "." the
// ground, every row as wide as the repeat.
struct MotifDrawing {
  std::string name;  // the design's name: at most 8 letters and digits
  std::string form;  // what it is, for the manual
  std::vector<std::string> rows;
};

// Every motif of the library, each repeated down to at least 36 rows as a card needs.
std::vector<MotifDrawing> Motifs();

constexpr int kGround = 1;     // the back colour
constexpr int kContrast = 15;  // the fore colour, punched

// The design file of a motif: a whole design of the ground colour with the
// motif in rows 1 up from stitch 1.
std::string MotifFile(const MotifDrawing& motif);

}  // namespace vortan::library
