#include "support/expectations.hpp"

#include <gtest/gtest.h>

namespace vortan::testing {

void ExpectNeedle(Session& s, int stitch, int row) {
  EXPECT_EQ(s.state().frame.needleStitch, stitch) << "needle stitch";
  EXPECT_EQ(s.state().frame.needleRow, row) << "needle row";
  const std::string shownRow = std::to_string(181 - row) + " ";
  const std::string shownStitch = std::to_string(stitch) + " ";
  const ScreenReader screen = s.screen();
  EXPECT_EQ(screen.text(25, 9, static_cast<int>(shownRow.size())), shownRow) << "row shown";
  EXPECT_EQ(screen.text(25, 19, static_cast<int>(shownStitch.size())), shownStitch) << "stitch shown";
}

void ExpectMenuWordAtRest(const ScreenReader& screen, int row, const std::string& word) {
  const int len = static_cast<int>(word.size());
  std::string colours = "F";
  for (std::size_t i = 1; i < word.size(); ++i) colours += word[i] == ' ' ? '.' : '7';
  EXPECT_EQ(screen.text(row, 71, len), word) << "menu row " << row;
  EXPECT_EQ(screen.colours(row, 71, len), colours) << "menu word " << word;
}

}  // namespace vortan::testing
