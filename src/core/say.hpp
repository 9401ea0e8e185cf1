#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "display/console.hpp"

namespace vortan {

struct Piece {
  int colour;
  std::string_view text;
};

// Prints coloured pieces one after another from (row, col); leaves colour 15.
void Say(Console& con, int row, int col, std::initializer_list<Piece> pieces);
void Say(Console& con, int row, int col, std::span<const Piece> pieces);
// Clears the prompt row: columns 1 to 79 of row 25.
void ClearPromptRow(Console& con);
// A menu word in the right-hand column while its command runs.
void ShowMenuWordBusy(Console& con, int row, std::string_view word, int colour = 10);
// The menu word at rest: its key letter in 15, the rest in 7.
void RestoreMenuWord(Console& con, int row, std::string_view word);
// A long command's row counter: "Row:" at the right of row 25 in colour 10,
// which it leaves set for the numbers.
void ShowRowCounter(Console& con);
// The counter's number (a row as the user sees it) and a blank, in the
// current colour.
void ShowCounterRow(Console& con, int shownRow);

}  // namespace vortan
