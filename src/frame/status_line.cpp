#include "frame/status_line.hpp"

#include <string>

#include "core/say.hpp"

namespace vortan {

namespace {
constexpr std::string_view kBlock = "\xdb";

int CurrentColour(const DesignState& d) {
  return !d.handUsesBack ? d.foreColour : d.backColour;
}

void PrintPositionField(Console& con, int col, int colour, int value) {
  con.MoveTextCursor(25, col);
  con.PrintText("    ");
  con.MoveTextCursor(25, col);
  con.SetTextColour(colour);
  con.PrintNumber(value);
  con.PrintText(" ");
}
}  // namespace

void ShowNeedlePosition(App& app) {
  const ProgramState& s = app.state;
  const int colour = s.frame.needleRow <= 30 ? s.design.growthColour : 7;
  PrintPositionField(app.console, 8, colour, 181 - s.frame.needleRow);
  PrintPositionField(app.console, 18, colour, s.frame.needleStitch);
  app.console.SetTextColour(15);
}

void ShowColourSwatches(App& app) {
  const ProgramState& s = app.state;
  Console& con = app.console;
  Say(con, 25, 42, {{s.design.foreColour, kBlock}});
  Say(con, 25, 52, {{s.design.backColour, kBlock}});
  Say(con, 25, 66, {{CurrentColour(s.design), "/"}});
}

void ShowCurrentColour(App& app, int switchIt) {
  ProgramState& s = app.state;
  Console& con = app.console;
  if (switchIt == -1) s.design.handUsesBack = !s.design.handUsesBack;
  Say(con, 25, 36, {{15, "F"}, {!s.design.handUsesBack ? 14 : 7, "ore:"}});
  Say(con, 25, 46, {{15, "B"}, {s.design.handUsesBack ? 14 : 7, "ack:"}});
  if (switchIt == -1) Say(con, 25, 66, {{CurrentColour(s.design), "/"}});
}

void DrawStatusLine(App& app) {
  const ProgramState& s = app.state;
  Console& con = app.console;
  con.SetTextColour(15);
  ClearPromptRow(con);
  const std::string six(6, ' ');
  Say(con, 25, 4,
      {{15, "Row:"},
       {15, six},
       {15, "Col:"},
       {15, six},
       {15, "W"},
       {7, "indow: "},
       {s.design.windowColour, kBlock}});
  ShowCurrentColour(app, 0);
  Say(con, 25, 56, {{15, "H"}, {!s.design.paintOnMove ? 14 : 7, "and-mode"}});
  ShowNeedlePosition(app);
}

void RestoreStatusLines(App& app) {
  DrawStatusLine(app);
  ShowColourSwatches(app);
  ShowNeedlePosition(app);
}

}  // namespace vortan
