#include "files/block_ops.hpp"

#include <algorithm>
#include <string>

#include "core/key_reader.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"
#include "prompts/yes_no.hpp"

namespace vortan {

namespace {

struct BlockCommand {
  int menuRow;
  std::string_view word;      // "Delete"
  std::string_view question;  // "Delete block?"
  std::string_view working;   // "Deleting block - please wait ..."
};

constexpr BlockCommand kDelete{12, "Delete", "Delete block?", "Deleting block - please wait ..."};
constexpr BlockCommand kInsert{11, "Insert", "Insert block?", "Inserting block - please wait ..."};

void BlankPromptFromColumn2(Console& con) {
  con.MoveTextCursor(25, 2);
  con.PrintText(std::string(78, ' '));
}

// The menu word, the marker check and the question; true when the user
// said "Y" to a marked block, which then counts as changed.
bool Confirmed(App& app, const BlockCommand& command) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, command.menuRow, command.word);
  BlankPromptFromColumn2(con);
  const bool marked = s.design.topMarkerSet && s.design.endMarkerSet;
  if (!marked) {
    Say(con, 25, 15, {{15, "Block top or end not marked - press "}, {14, "any key"}});
    s.prompt.answerKey.assign(1, 'N');  // assign: GCC 12 misreads operator= with a literal here
    WaitNextKey(app);
  } else {
    con.MoveTextCursor(25, 8);
    con.PrintText(command.question);
    s.prompt.answerKey = AskYesNo(app, 0);
  }
  if (!marked || s.prompt.answerKey != "Y") {
    RestoreStatusLines(app);
    return false;
  }
  BlankPromptFromColumn2(con);
  con.MoveTextCursor(25, 19);
  con.PrintText(command.working);
  s.design.designSaved = false;
  return true;
}

void Finish(App& app, const BlockCommand& command) {
  RestoreMenuWord(app.console, command.menuRow, command.word);
}

// The picture of the whole design lies on page 1, or on the shown page
// while Otherview mode has it in the frame area.
void DrawOnOverviewPage(App& app) {
  if (app.state.otherview.viewMode == 0) app.console.SetPages(1, 0);
}
void BackToFramePage(App& app) {
  if (app.state.otherview.viewMode == 0) app.console.SetPages(0, 0);
}

void Rebuild(App& app) {
  app.console.SetTextColour(15);
  if (app.state.otherview.viewMode == 0) {
    BuildDesignFrame(app, 1);
  } else {
    RestoreStatusLines(app);
  }
}

}  // namespace

void DeleteBlock(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  if (Confirmed(app, kDelete)) {
    const int top = std::min(s.design.topMarkerRow, s.design.endMarkerRow);
    const int end = std::max(s.design.topMarkerRow, s.design.endMarkerRow);
    const int left = std::min(s.design.topMarkerStitch, s.design.endMarkerStitch);
    const int right = std::max(s.design.topMarkerStitch, s.design.endMarkerStitch);
    DrawOnOverviewPage(app);
    con.FillBox(OverviewX(left), OverviewY(top), OverviewX(right) + 2, OverviewY(end), s.design.backColour);
    BackToFramePage(app);
    ShowRowCounter(con);
    for (int row = top; row <= end; ++row) {
      ShowCounterRow(con, 181 - row);
      for (int stitch = left; stitch <= right; ++stitch)
        SetCellColour(s.design, stitch, row, s.design.backColour);
    }
    Rebuild(app);
  }
  Finish(app, kDelete);
}

void InsertBlock(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  if (Confirmed(app, kInsert)) {
    OrderBlockMarkers(s.design);
    const int top = s.design.topMarkerRow;
    const int end = s.design.endMarkerRow;
    const int left = s.design.topMarkerStitch;
    const int right = s.design.endMarkerStitch;

    // The part of the picture that fits between the needle and the grid's
    // edge, moved as one image.
    const int width = right - left + 1;
    const int height = end - top + 1;
    const int copiedWidth = width + s.frame.needleStitch <= 181 ? width : 181 - s.frame.needleStitch;
    const int copiedRows = height + s.frame.needleRow <= 181 ? height : 181 - s.frame.needleRow;
    DrawOnOverviewPage(app);
    SaveScreenRect(app, static_cast<float>(OverviewX(left)), static_cast<float>(OverviewY(top)),
                   static_cast<float>(OverviewX(left + copiedWidth - 1) + 2),
                   static_cast<float>(OverviewY(top + copiedRows - 1)));
    const int x1 = OverviewX(s.frame.needleStitch);
    const int y1 = OverviewY(s.frame.needleRow);
    con.FillBox(x1, y1, x1 + 3 * (copiedWidth - 1) + 2, y1 + copiedRows - 1, 0);
    RestoreScreenRect(app, static_cast<float>(x1), static_cast<float>(y1), 0);
    BackToFramePage(app);

    // Walk away from the destination, so that no source cell is written
    // before it has been read.
    const bool rowsUp = s.frame.needleRow > top;
    const bool stitchesUp = s.frame.needleStitch > left;
    const int rowStep = rowsUp ? -1 : 1;
    const int stitchStep = stitchesUp ? -1 : 1;
    const int firstRow = rowsUp ? end : top;
    const int firstStitch = stitchesUp ? right : left;
    ShowRowCounter(con);
    int toRow = rowsUp ? s.frame.needleRow - top + end : s.frame.needleRow;
    for (int row = firstRow; row >= top && row <= end; row += rowStep, toRow += rowStep) {
      if (toRow < 1 || toRow > kGridSize) continue;
      ShowCounterRow(con, 181 - toRow);
      int toStitch = stitchesUp ? s.frame.needleStitch - left + right : s.frame.needleStitch;
      for (int stitch = firstStitch; stitch >= left && stitch <= right;
           stitch += stitchStep, toStitch += stitchStep) {
        if (toStitch >= 1 && toStitch <= kGridSize)
          SetCellColour(s.design, toStitch, toRow, CellColour(s.design, stitch, row));
      }
    }
    Rebuild(app);
  }
  Finish(app, kInsert);
}

}  // namespace vortan
