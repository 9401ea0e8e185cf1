#include <string>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "print/printout.hpp"

namespace vortan {

namespace {

void ClearStatusText(Console& con) {
  con.MoveTextCursor(25, 1);
  con.PrintText(std::string(70, ' '));
}

// "H": waits for a key; true when it is Esc.
bool HoldEndsPrintout(App& app) {
  Console& con = app.console;
  ClearStatusText(con);
  Say(con, 25, 10, {{15, "Holding print operation - press "}, {14, "any key"}, {15, " to continue"}});
  if (IsEsc(WaitNextKey(app))) return true;
  ShowPrintingMessage(app);
  return false;
}

}  // namespace

void ShowPrintingMessage(App& app) {
  ClearStatusText(app.console);
  Say(app.console, 25, 15,
      {{15, "Printing - press "}, {14, "H"}, {15, " to Hold or "}, {14, "Esc"}, {15, " to Cancel"}});
}

void BeginPrintingStatus(App& app) {
  ClearPromptRow(app.console);
  ShowPrintingMessage(app);
  ShowRowLabelWord(app);
}

void ShowRowLabelWord(App& app) {
  ShowRowCounter(app.console);
  app.console.SetTextColour(15);
}

void ShowPrintedRow(App& app, int shownRow) {
  Console& con = app.console;
  con.SetTextColour(10);
  ShowCounterRow(con, shownRow);
  con.SetTextColour(15);
}

bool RowKeyEndsPrintout(App& app) {
  const std::string key = UpperKey(NextKey(app));
  if (IsEsc(key)) return true;
  if (key == "H") return HoldEndsPrintout(app);
  return false;
}

}  // namespace vortan
