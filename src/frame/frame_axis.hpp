#pragma once

#include "core/frame_state.hpp"

namespace vortan {

// One axis of the window, stitches across or rows down: the needle's and the
// target's positions along it, the window's cells and ends, and one cell's
// size on the screen.
struct FrameAxis {
  int FrameState::*needle;
  int FrameState::*needleFrame;
  int FrameState::*targetFrame;
  int FrameState::*target;
  int FrameState::*cells;
  int FrameState::*first;
  int FrameState::*last;
  int dx, dy;
};

inline constexpr FrameAxis kStitchAxis{&FrameState::needleStitch,
                                       &FrameState::needleFrameCol,
                                       &FrameState::targetFrameCol,
                                       &FrameState::targetStitch,
                                       &FrameState::frameCols,
                                       &FrameState::frameFirstStitch,
                                       &FrameState::frameLastStitch,
                                       18,
                                       0};
inline constexpr FrameAxis kRowAxis{&FrameState::needleRow,
                                    &FrameState::needleFrameRow,
                                    &FrameState::targetFrameRow,
                                    &FrameState::targetRow,
                                    &FrameState::frameRows,
                                    &FrameState::frameFirstRow,
                                    &FrameState::frameLastRow,
                                    0,
                                    6};

}  // namespace vortan
