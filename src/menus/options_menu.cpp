#include "menus/options_menu.hpp"

#include <iterator>
#include <string>

#include "core/key_reader.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/status_line.hpp"
#include "prompts/frame_area.hpp"

namespace vortan {

namespace {

// clang-format off
constexpr const char* kMenuWords[] = {"Load",   "Save",   "New",       "Print",   "Repeat", "Auto",
                                      "Colour", "Insert", "Delete", "Otherview", "Keylist", "Quit"};
// clang-format on
constexpr int kFirstWordRow = 4;
constexpr int kMenuColumn = 71;

// The entries below the words, each a row of its own: the key a click on it
// types and the last column it shows in.
struct LowerEntry {
  int row;
  const char* key;
  int lastColumn;
};
// clang-format off
constexpr LowerEntry kLowerEntries[] = {
    {17, "M", 75}, {18, "T", 79}, {19, "E", 79}, {20, "\r", 77}, {21, "?", 77}, {22, "#", 79}, {23, "X", 78}};
// clang-format on
constexpr int kPeekRow = 20;

std::string Chars(std::initializer_list<int> codes) {
  std::string out;
  for (int c : codes) out.push_back(static_cast<char>(c));
  return out;
}

const std::string kTops = Chars({218, 196, 191, 218, 196, 191, 218, 196, 191});
const std::string kBottoms = Chars({192, 196, 217, 192, 196, 217, 192, 196, 217});

std::string Caps(char a, char b, char c) {
  return Chars({179, a, 179, 179, b, 179, 179, c, 179});
}

}  // namespace

void DrawOptionsMenu(App& app) {
  Console& con = app.console;
  const ProgramState& s = app.state;
  Say(con, 2, 71, {{15, "OPTIONS"}});
  int row = kFirstWordRow;
  for (const char* word : kMenuWords) Say(con, row++, kMenuColumn, {{7, word}});
  Say(con, 17, 71, {{s.mouse.mousePresent && !s.mouse.mouseOff ? 14 : 7, "Mouse"}});
  Say(con, 18, 71, {{s.design.topMarkerSet ? 14 : 7, "Topmarker"}});
  Say(con, 19, 71, {{s.design.endMarkerSet ? 14 : 7, "Endmarker"}});
  Say(con, 20, 74, {{7, "peek"}});
  Say(con, 21, 73, {{7, "files"}});
  Say(con, 22, 73, {{7, "autoval"}});
  Say(con, 23, 73, {{7, "extras"}});
  row = kFirstWordRow;
  for (const char* word : kMenuWords) Say(con, row++, kMenuColumn, {{15, std::string_view(word, 1)}});
  Say(con, 17, 71, {{15, "M"}});
  Say(con, 18, 71, {{15, "T"}});
  Say(con, 19, 71, {{15, "E"}});
  Say(con, 20, 71, {{15, Chars({17, 217})}});
  Say(con, 21, 71, {{15, "?"}});
  Say(con, 22, 71, {{15, "#"}});
  Say(con, 23, 71, {{15, "X"}});
}

std::string OptionsMenuKeyAt(const ProgramState& s, int x, int y) {
  const int row = y / 8 + 1;
  const int column = x / 8 + 1;
  if (column < kMenuColumn || row < kFirstWordRow) return "";
  const int word = row - kFirstWordRow;
  if (word < static_cast<int>(std::size(kMenuWords))) {
    const std::string_view text = kMenuWords[word];
    return column < kMenuColumn + static_cast<int>(text.size()) ? std::string(text.substr(0, 1)) : "";
  }
  for (const LowerEntry& e : kLowerEntries) {
    // Otherview mode blanks the peek entry.
    if (e.row != row || column > e.lastColumn || (row == kPeekRow && s.otherview.viewMode == 1)) continue;
    return e.key;
  }
  return "";
}

void DrawKeyList(App& app) {
  Console& con = app.console;
  Say(con, 3, 30, {{10, "<KEY LIST>"}});
  Say(con, 5, 24, {{15, "Press the highlighted"}});
  Say(con, 6, 24, {{15, "key  for  the  action"}});
  Say(con, 7, 24, {{15, "described  when using"}});
  Say(con, 8, 24, {{15, "the design frames."}});
  Say(con, 10, 24, {{15, "Note  that the needle"}});
  Say(con, 11, 24, {{15, "is moved a row/stitch"}});
  Say(con, 12, 24, {{15, "by using the  numeric"}});
  Say(con, 13, 24, {{15, "pad with "}, {14, "Num Lock"}, {15, " on."}});

  const std::string sideTops = Chars({218, 196, 191, 32, 32, 32, 218, 196, 191});
  const std::string sideBottoms = Chars({192, 196, 217, 32, 32, 32, 192, 196, 217});
  Say(con, 3, 5, {{7, "NW    N    NE"}});
  Say(con, 4, 7, {{15, kTops}});
  Say(con, 5, 7, {{15, Caps('7', '8', '9')}});
  Say(con, 6, 7, {{15, kBottoms}});
  Say(con, 7, 7, {{15, sideTops}});
  Say(con, 8, 5, {{7, "W "}, {15, Chars({179, '4', 179, 32, 32, 32, 179, '6', 179})}, {7, " E"}});
  Say(con, 9, 7, {{15, sideBottoms}});
  Say(con, 10, 7, {{15, kTops}});
  Say(con, 11, 7, {{15, Caps('1', '2', '3')}});
  Say(con, 12, 7, {{15, kBottoms}});
  Say(con, 13, 5, {{7, "SW    S    SE"}});

  struct Pair {
    int row, col;
    const char* key;
    const char* text;
  };
  // clang-format off
  static constexpr Pair kPairs[] = {
      {3, 49, "*", " colour menu"},        {5, 49, "-", " <Esc> key"},         {7, 49, ".", " mid frame"},
      {9, 49, "5", " fore colour"},        {11, 49, "+", " back colour"},      {13, 49, "0", " Handmode on/off"},
      {16, 5, "PgUp", " first row"},       {16, 24, "left arrow", "  tab left"}, {16, 49, "/", " switch colour"},
      {18, 5, "PgDn", " last row"},        {18, 24, "right arrow", " tab right"}, {18, 49, "?", " file list"},
      {20, 5, "Home", " first col"},       {20, 24, "up arrow", "    tab up"}, {20, 49, "#", " enter value"},
      {22, 5, "End ", " last col"},        {22, 24, "down arrow", "  tab down"}, {22, 49, "Enter", " progress"},
  };
  // clang-format on
  for (const Pair& p : kPairs) Say(con, p.row, p.col, {{15, p.key}, {7, p.text}});
}

void KeyListCommand(App& app) {
  Console& con = app.console;
  Say(con, 14, 71, {{10, "Keylist"}});
  ClearPromptRow(con);
  CoverFrameArea(app);
  DrawKeyList(app);
  Say(con, 25, 24, {{15, "Press "}, {14, "any key "}, {15, "to continue"}});
  WaitNextKey(app);
  RestoreFrameArea(app);
  RestoreMenuWord(con, 14, "Keylist");
}

}  // namespace vortan
