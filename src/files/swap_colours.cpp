#include "files/swap_colours.hpp"

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"

namespace vortan {

void SwapColours(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  const int fore = s.design.foreColour;
  const int back = s.design.backColour;
  // The preview shows the two colours exchanged on the whole screen.
  con.SetPalette(fore, back);
  con.SetPalette(back, fore);
  ClearPromptRow(con);
  Say(con, 25, 5,
      {{15, "Swap back and fore colours? - "},
       {14, "Y"},
       {15, "es, or "},
       {14, "any other key"},
       {15, " to Cancel"}});
  s.prompt.answerKey = UpperKey(WaitReadKey(app));
  con.SetPalette(back, back);
  con.SetPalette(fore, fore);
  if (s.prompt.answerKey != "Y") return;

  s.design.designSaved = false;
  ClearPromptRow(con);
  Say(con, 25, 17, {{15, "Exchanging colours - please wait ..."}});
  ShowRowCounter(con);
  for (int row = kGridSize; row >= 1; --row) {
    ShowCounterRow(con, row);
    for (int stitch = kGridSize; stitch >= 1; --stitch) {
      const int k = CellColour(s.design, stitch, row);
      if (k == fore) {
        SetCellColour(s.design, stitch, row, back);
      } else if (k == back) {
        SetCellColour(s.design, stitch, row, fore);
      }
    }
  }
  ClearPromptRow(con);
  Say(con, 25, 22, {{15, "Building design - please wait ..."}});
  DrawOverview(app);
  if (s.otherview.viewMode == 1) {
    con.SetPages(1, 0);
    SaveFrameArea(app);
    con.SetPages(0, 0);
    FillFrameArea(con, 0);
    RestoreScreenRect(app, 6, 6, 0);
  } else {
    BuildDesignFrame(app, 0);
  }
}

}  // namespace vortan
