#pragma once

#include "display/console.hpp"

namespace vortan {

constexpr int kFrameCells = 30;

// The zoomed design frame and the needle in it.
struct FrameState {
  int needleRow = 166, needleStitch = 16;
  int needleFrameRow = 16, needleFrameCol = 16;
  int targetRow = 166, targetStitch = 16;
  int targetFrameRow = 16, targetFrameCol = 16;
  int frameFirstRow = 151, frameLastRow = 180;
  int frameFirstStitch = 1, frameLastStitch = 30;
  int frameRows = 30, frameCols = 30;
  float cellWidth = 18.0F, cellHeight = 6.0F;
  // The cell the needle was last drawn at, which painting then fills.
  float cellX1 = 0, cellY1 = 0, cellX2 = 0, cellY2 = 0;
  int cellColour = 0;
  ImageBuffer frameBuffer;  // what a box over the frame area covers
};

// The whole-design page and the needle sprite shown on it.
struct OtherviewState {
  int viewMode = 0;  // 0 frame, 1 Otherview, -1 the progress view
  ImageBuffer needleImageMask, needleImage, needleBackground;
  bool needleShown = false;
};

}  // namespace vortan
