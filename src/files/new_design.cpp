#include "files/new_design.hpp"

#include <string>

#include "core/key_reader.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/needle.hpp"
#include "frame/status_line.hpp"
#include "prompts/yes_no.hpp"

namespace vortan {

void ResetDesign(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.design.designName = "UNTITLED  ";
  s.design.designSaved = true;
  if (s.otherview.viewMode == 0) {
    con.SetPages(1, 0);
    FillFrameArea(con, s.design.backColour);
    con.SetPages(0, 0);
    con.SetTextColour(15);
    BuildDesignFrame(app, 1);
    // Like every needle move, this paints the needle's cell with hand mode off.
    MoveNeedle(app);
  } else {
    FillFrameArea(con, s.design.backColour);
    RestoreStatusLines(app);
  }
}

void NewDesign(App& app, int ask) {
  if (ask != 1) {
    ResetDesign(app);
    return;
  }
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 6, "New", !s.design.designSaved ? 12 : 10);
  bool cancelled = false;
  if (!s.design.designSaved) {
    cancelled = OfferSaveFirst(app) == 1;
    if (!cancelled) s.prompt.answerKey = "Y";
  } else {
    ClearPromptRow(con);
    con.MoveTextCursor(25, 8);
    con.PrintText("Erase design?");
    s.prompt.answerKey = AskYesNo(app, 1);
  }
  if (!cancelled) {
    if (s.prompt.answerKey == "Y") {
      con.MoveTextCursor(25, 2);
      con.PrintText(std::string(78, ' '));
      s.design.designGrid.assign(kGridCells, static_cast<char>(s.design.backColour));
      ResetDesign(app);
    } else {
      RestoreStatusLines(app);
    }
  }
  RestoreMenuWord(con, 6, "New");
}

}  // namespace vortan
