#include "core/say.hpp"

#include <string>

namespace vortan {

void Say(Console& con, int row, int col, std::initializer_list<Piece> pieces) {
  Say(con, row, col, std::span<const Piece>(pieces.begin(), pieces.size()));
}

void Say(Console& con, int row, int col, std::span<const Piece> pieces) {
  con.MoveTextCursor(row, col);
  for (const Piece& p : pieces) {
    con.SetTextColour(p.colour);
    con.PrintText(p.text);
  }
  con.SetTextColour(15);
}

void ClearPromptRow(Console& con) {
  con.MoveTextCursor(25, 1);
  con.PrintText(std::string(79, ' '));
}

void ShowMenuWordBusy(Console& con, int row, std::string_view word, int colour) {
  Say(con, row, 71, {{colour, word}});
}

void RestoreMenuWord(Console& con, int row, std::string_view word) {
  Say(con, row, 71, {{15, word.substr(0, 1)}, {7, word.substr(1)}});
}

void ShowRowCounter(Console& con) {
  Say(con, 25, 71, {{10, "Row:"}});
  con.SetTextColour(10);
}

void ShowCounterRow(Console& con, int shownRow) {
  con.MoveTextCursor(25, 75);
  con.PrintNumber(shownRow);
  con.PrintText(" ");
}

}  // namespace vortan
