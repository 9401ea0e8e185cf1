#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/undo_history.hpp"

namespace vortan {

constexpr int kGridSize = 180;
constexpr int kGridCells = kGridSize * kGridSize;

// The design itself: its cells, name, colours and markers.
struct DesignState {
  std::string designGrid = std::string(kGridCells, '\x01');
  std::string designName = "UNTITLED  ";
  bool designSaved = true;

  int foreColour = 7;
  int backColour = 1;
  bool handUsesBack = false;
  bool paintOnMove = false;
  int windowColour = 15;
  int growthColour = 12;
  std::array<std::string, 16> colourLetters{"A", "B", "C", "D", "E", "F", "G", "H",
                                            "I", "J", "K", "L", "M", "N", "O", "P"};

  bool topMarkerSet = false, endMarkerSet = false;
  int topMarkerRow = 1, endMarkerRow = 1, topMarkerStitch = 1, endMarkerStitch = 1;

  UndoHistory undoHistory;
};

// The low four bits are the colour; a byte above 15 read from a file never
// indexes anything as it stands.
inline int CellColour(const DesignState& d, int stitch, int row) {
  return static_cast<unsigned char>(
             d.designGrid[static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1)]) &
         0x0F;
}

inline void SetCellColour(DesignState& d, int stitch, int row, int colour) {
  d.designGrid[static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1)] = static_cast<char>(colour);
}

inline MarkerCorners MarkersOf(const DesignState& d) {
  return {d.topMarkerSet, d.topMarkerRow, d.topMarkerStitch,
          d.endMarkerSet, d.endMarkerRow, d.endMarkerStitch};
}

inline void SetMarkers(DesignState& d, const MarkerCorners& m) {
  d.topMarkerSet = m.topSet;
  d.topMarkerRow = m.topRow;
  d.topMarkerStitch = m.topStitch;
  d.endMarkerSet = m.endSet;
  d.endMarkerRow = m.endRow;
  d.endMarkerStitch = m.endStitch;
}

// Puts the Topmarker at the top left corner of the marked block.
inline void OrderBlockMarkers(DesignState& d) {
  if (d.endMarkerStitch < d.topMarkerStitch) std::swap(d.endMarkerStitch, d.topMarkerStitch);
  if (d.endMarkerRow < d.topMarkerRow) std::swap(d.endMarkerRow, d.topMarkerRow);
}

}  // namespace vortan
