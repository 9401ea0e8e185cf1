#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/undo_history.hpp"
#include "display/console.hpp"

namespace vortan {

constexpr int kGridSize = 180;
constexpr int kGridCells = kGridSize * kGridSize;
constexpr int kFrameCells = 30;
constexpr int kAutoCount = 10;
constexpr int kTrue = -1;
constexpr int kFalse = 0;

// The one record every command works on. Flags hold -1 or 0 because they
// are compared and stored that way. The autos of F1..F10 sit at 1..10 (slot 0
// unused); auto values and loop registers sit at their digit 0..9.
struct ProgramState {
  std::string designGrid = std::string(kGridCells, '\x01');
  std::string designName = "UNTITLED  ";
  std::string enteredName = std::string(10, ' ');
  std::string fileBaseName = std::string(13, ' ');
  std::string loadMethod = " ";  // "D", "M" or "P": the Load method chosen last
  std::string fileSignature = "!VORTANV";
  int designSaved = kTrue;

  int foreColour = 7;
  int backColour = 1;
  int handUsesBack = 0;
  int paintOnMove = 0;
  int windowColour = 15;
  int growthColour = 12;
  std::array<std::string, 16> colourLetters{"A", "B", "C", "D", "E", "F", "G", "H",
                                            "I", "J", "K", "L", "M", "N", "O", "P"};

  int topMarkerSet = 0, endMarkerSet = 0;
  int topMarkerRow = 1, endMarkerRow = 1, topMarkerStitch = 1, endMarkerStitch = 1;

  int needleRow = 166, needleStitch = 16;
  int needleFrameRow = 16, needleFrameCol = 16;
  int targetRow = 166, targetStitch = 16;
  int targetFrameRow = 16, targetFrameCol = 16;
  int frameFirstRow = 151, frameLastRow = 180;
  int frameFirstStitch = 1, frameLastStitch = 30;
  int frameRows = 30, frameCols = 30;
  float cellWidth = 18.0F, cellHeight = 6.0F;
  float cellX1 = 0, cellY1 = 0, cellX2 = 0, cellY2 = 0;
  float boxX1 = 0, boxY1 = 0, boxX2 = 0, boxY2 = 0;
  int cellColour = 0;

  int viewMode = 0;
  std::string designPath, autoPath, pcxPath;

  std::string commandKey = "  ";
  std::string answerKey = "  ";
  std::string pushedKey;
  int repeatCount = 0;
  int inputEndKey = 0;
  int inputCursor = 0;

  int mousePainted = 0;
  int errorCode = 0;
  int mousePresent = 0;
  int mouseOff = 0;
  int mouseCellCol = 16, mouseCellRow = 16;
  int pointerCellCol = 16, pointerCellRow = 16;
  int mouseButtons = 0;  // as the last reading of the mouse found them
  int leftAttached = 0, rightAttached = 0;
  std::string leftAttachKey, rightAttachKey;

  std::array<std::string, kAutoCount + 1> autoTexts{}, autoComments{};
  std::array<int, kAutoCount + 1> autoDefined{};
  std::array<std::string, kAutoCount + 1> autoValues{};
  std::array<int, kAutoCount + 1> loopStart{}, loopCount{};
  int autoPlaying = 0, autoWaiting = 0;
  std::string playText = std::string(255, ' ');
  int playPos = 1, playLen = 0;
  int keyRegister = 0, tabStep = 0;
  int autoError = 0;
  int autoBufferSize = 4096;
  int autoBufferUsed = 0;
  int autoFileLine = 0;
  int usaDate = 0;
  int leftMargin = 0;  // blanks before every printed line, kept for the run

  std::string listType, listTypeName;  // the file list's type, kept for its next use

  ImageBuffer frameBuffer;
  ImageBuffer needleImageMask, needleImage, needleBackground;
  int needleShown = 0;

  UndoHistory undoHistory;

  // What views add to the window's title after the design's name: key and
  // text, in the order first set (core/window_title.hpp).
  std::vector<std::pair<std::string, std::string>> titleParts;
};

// The low four bits are the colour; a byte above 15 read from a file never
// indexes anything as it stands.
inline int CellColour(const ProgramState& s, int stitch, int row) {
  return static_cast<unsigned char>(
             s.designGrid[static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1)]) &
         0x0F;
}

// Puts the Topmarker at the top left corner of the marked block.
inline void OrderBlockMarkers(ProgramState& s) {
  if (s.endMarkerStitch < s.topMarkerStitch) std::swap(s.endMarkerStitch, s.topMarkerStitch);
  if (s.endMarkerRow < s.topMarkerRow) std::swap(s.endMarkerRow, s.topMarkerRow);
}

inline void SetCellColour(ProgramState& s, int stitch, int row, int colour) {
  s.designGrid[static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1)] = static_cast<char>(colour);
}

}  // namespace vortan
