#include "core/state.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(CellColour, AddressesRowsOneAfterAnother) {
  ProgramState s;
  struct Case {
    int stitch, row;
    std::size_t index;
  };
  const Case cases[] = {{1, 1, 0}, {180, 1, 179}, {1, 2, 180}, {180, 180, 32399}};
  int colour = 2;
  for (const Case& c : cases) {
    SetCellColour(s.design, c.stitch, c.row, colour);
    EXPECT_EQ(static_cast<int>(s.design.designGrid[c.index]), colour);
    EXPECT_EQ(CellColour(s.design, c.stitch, c.row), colour);
    ++colour;
  }
  EXPECT_EQ(s.design.designGrid.size(), 32400U);
}

TEST(CellColour, ByteFromAFileAboveFifteenReadsAsItsLowBits) {
  ProgramState s;
  s.design.designGrid[0] = static_cast<char>(0xF3);
  EXPECT_EQ(CellColour(s.design, 1, 1), 3);
}

}  // namespace
}  // namespace vortan
