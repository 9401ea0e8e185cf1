#pragma once

#include <string>

#include "files/design_format.hpp"
#include "frame/frame_fixture.hpp"

namespace vortan::testing {

// A whole design file whose cells hold every colour, with colours of its own.
inline std::string PatternDesign(int window = 3, int fore = 9, int back = 12) {
  ProgramState s;
  FillPattern(s);
  s.design.windowColour = window;
  s.design.foreColour = fore;
  s.design.backColour = back;
  return DesignHeaderBytes(s, kGridSize, kGridSize, 1, 1) + s.design.designGrid;
}

}  // namespace vortan::testing
