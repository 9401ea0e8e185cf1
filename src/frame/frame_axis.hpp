#pragma once

#include "core/state.hpp"

namespace vortan {

// One axis of the window, stitches across or rows down: the needle's and the
// target's positions along it, the window's cells and ends, and one cell's
// size on the screen.
struct FrameAxis {
  int ProgramState::*needle;
  int ProgramState::*needleFrame;
  int ProgramState::*targetFrame;
  int ProgramState::*target;
  int ProgramState::*cells;
  int ProgramState::*first;
  int ProgramState::*last;
  int dx, dy;
};

inline constexpr FrameAxis kStitchAxis{&ProgramState::needleStitch,
                                       &ProgramState::needleFrameCol,
                                       &ProgramState::targetFrameCol,
                                       &ProgramState::targetStitch,
                                       &ProgramState::frameCols,
                                       &ProgramState::frameFirstStitch,
                                       &ProgramState::frameLastStitch,
                                       18,
                                       0};
inline constexpr FrameAxis kRowAxis{&ProgramState::needleRow,
                                    &ProgramState::needleFrameRow,
                                    &ProgramState::targetFrameRow,
                                    &ProgramState::targetRow,
                                    &ProgramState::frameRows,
                                    &ProgramState::frameFirstRow,
                                    &ProgramState::frameLastRow,
                                    0,
                                    6};

}  // namespace vortan
