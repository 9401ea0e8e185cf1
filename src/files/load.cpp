#include "files/load.hpp"

#include <algorithm>
#include <string>

#include "autos/auto_loader.hpp"
#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/names.hpp"
#include "core/say.hpp"
#include "files/design_format.hpp"
#include "files/picture_import.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/scroll.hpp"
#include "frame/status_line.hpp"
#include "prompts/line_input.hpp"

namespace vortan {

namespace {

constexpr unsigned char kInputMark = 177;

void RestoreLoadWord(Console& con) {
  RestoreMenuWord(con, 4, "Load");
}

bool IsKey(const std::string& key, char c) {
  return key.size() == 1 && key[0] == c;
}

// Where the cells of a file go for the chosen method.
DesignPlacement PlaceCells(const ProgramState& s, const DesignHeader& h) {
  DesignPlacement p{h.x, h.y, h.width, h.length, h.width};
  if (!h.WholeDesign() && s.files.loadMethod != "D") {
    p.x = s.frame.needleStitch;
    p.y = s.frame.needleRow;
    p.length = std::min(p.length, kGridSize + 1 - s.frame.needleRow);
    p.width = std::min(p.width, kGridSize + 1 - s.frame.needleStitch);
  }
  return p;
}

// The cells, all read and checked, go into the design.
void TakeCells(ProgramState& s, const DesignHeader& h, const DesignPlacement& place,
               const std::string& cells) {
  const bool merging = !h.WholeDesign() && s.files.loadMethod != "D";
  if (!h.WholeDesign() && !merging) s.design.designGrid.assign(kGridCells, static_cast<char>(h.backColour));
  PlaceDesignCells(s.design, place, cells);
  s.design.designSaved = !merging;
  if (s.files.loadMethod == "D") {
    s.design.windowColour = h.windowColour;
    s.design.foreColour = h.foreColour;
    s.design.backColour = h.backColour;
  }
}

// Asks for an auto or PCX file name and loads it. True when the display
// was rebuilt.
bool LoadNamedFile(App& app, const std::string& extension) {
  ProgramState& s = app.state;
  Console& con = app.console;
  Say(con, 25, 2,
      {{15, "Load"},
       {15, std::string(12, ' ')},
       {15, "- type ."},
       {15, extension},
       {15, " name then press "},
       {14, "Enter"},
       {15, ", or "},
       {14, "Esc"},
       {15, " to Cancel"}});
  con.MoveTextCursor(25, 7);
  con.SetTextColour(10);
  const std::string typed = InputLine(app, 10, "F");
  con.SetTextColour(15);
  if (typed.empty()) {
    ClearPromptRow(con);
    return false;
  }
  const bool pcx = extension == "PCX";
  const std::string stem = WithFolder(pcx ? s.files.pcxPath : s.files.autoPath, typed);
  ClearPromptRow(con);
  Say(con, 25, 18, {{15, "Loading "}, {14, "." + extension}, {15, " file - please wait ..."}});
  bool rebuilt = false;
  if (pcx) {
    const Result<PictureSize> picture = ImportPcxOrPicture(app, stem);
    s.errorCode = FailureNumber(picture);
    if (picture) {
      // A picture smaller than the design lies at its top-left: the frame
      // shows where it came in.
      const PictureSize placed = *picture;
      if (placed.width > 0 && (placed.width < kGridSize || placed.height < kGridSize))
        PlaceNeedle(s.frame, 1, placed.height);
      RebuildAfterLoad(app);
      rebuilt = true;
    }
  } else {
    s.errorCode = LoadAutoFile(app, stem + "." + extension);
  }
  if (s.errorCode != 0) ReportError(app, Operation::kDisc);
  return rebuilt;
}

void WritePageOneBottomLine(Console& con) {
  con.SetPages(1, 0);
  ClearPromptRow(con);
  Say(con, 25, 23, {{15, "Press "}, {14, "any key "}, {15, "to continue"}});
  con.SetPages(0, 0);
}

}  // namespace

void LoadDesignCells(App& app, const DesignHeader& h) {
  const DesignPlacement place = PlaceCells(app.state, h);
  const std::string cells = ReadDesignCells(app, 1, place);
  TakeCells(app.state, h, place, cells);
}

DesignLoad LoadDesignFile(App& app) {
  ProgramState& s = app.state;
  Machine& m = app.machine;
  ErrorTrap trap(s);
  const std::string name = WithFolder(s.files.designPath, TrimBlanks(s.files.fileBaseName) + ".KD");
  if (!trap.step([&] { m.OpenInput(name, 1); })) return DesignLoad::kNotRead;
  ClearPromptRow(app.console);
  Say(app.console, 25, 20, {{15, "Loading design - please wait ..."}});
  DesignHeader h;
  trap.step([&] { h = ReadDesignHeader(app, 1); });
  if (!trap.failed()) trap.step([&] { LoadDesignCells(app, h); });
  const int readError = s.errorCode;
  trap.step([&] { m.CloseFile(1); });
  if (readError != 0) {
    s.errorCode = readError;
    return DesignLoad::kNotRead;
  }
  RebuildAfterLoad(app);
  return DesignLoad::kRebuilt;
}

namespace {

// Loads the design file named by fileBaseName; a failure shows its message,
// and the design that stays keeps its own name, not the failed file's.
bool LoadAndReport(App& app, const std::string& nameBefore) {
  ProgramState& s = app.state;
  const bool rebuilt = LoadDesignFile(app) == DesignLoad::kRebuilt;
  if (!rebuilt) s.design.designName = nameBefore;
  if (s.errorCode != 0) ReportError(app, Operation::kDisc);
  return rebuilt;
}

}  // namespace

void AskDesignName(App& app, std::string_view mode) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.files.enteredName = std::string(10, ' ');
  s.files.fileBaseName = std::string(13, ' ');
  ClearPromptRow(con);
  s.prompt.answerKey = "";
  const bool saving = mode == "S";
  const int field = saving ? 11 : 10;
  if (saving) {
    Say(con, 25, 3, {{15, "Save as"}});
  } else {
    Say(con, 25, 5, {{15, "Load"}});
  }
  const std::string name = TrimBlanks(s.design.designName);
  Say(con, 25, field,
      {{10,
        name + static_cast<char>(kInputMark) + std::string(10 - std::min<std::size_t>(name.size(), 10), ' ')},
       {15, "- type name then press "},
       {14, "Enter"},
       {15, ", or "},
       {14, "Esc"},
       {15, " to Cancel"}});
  con.MoveTextCursor(25, field);
  for (;;) {
    s.prompt.answerKey = UpperKey(WaitNextKey(app));
    if (IsEsc(s.prompt.answerKey)) return;
    if (IsKey(s.prompt.answerKey, static_cast<char>(kEnter))) {
      s.files.fileBaseName = PadBlanks(s.design.designName, 13);
      return;
    }
    if (IsKey(s.prompt.answerKey, static_cast<char>(kBackspace))) break;
  }
  con.MoveTextCursor(25, field);
  con.PrintText(std::string(13, ' '));
  con.MoveTextCursor(25, field);
  con.SetTextColour(10);
  s.files.enteredName = PadBlanks(InputLine(app, 10, "F"), 10);
  if (!TrimBlanks(s.files.enteredName).empty() && s.prompt.inputEndKey != kEsc) {
    if (saving || s.files.loadMethod == "D") s.design.designName = s.files.enteredName;
    s.files.fileBaseName = PadBlanks(s.files.enteredName, 13);
  }
  con.SetTextColour(15);
}

void RebuildAfterLoad(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 22, {{15, "Building design - please wait ..."}});
  con.SetPages(1, 0);
  DrawFrameBorder(app);
  DrawOverview(app);
  if (app.state.otherview.viewMode == 0) {
    con.SetPages(0, 0);
    ClearPromptRow(con);
    DrawFrameBorder(app);
    BuildDesignFrame(app, 1);
    return;
  }
  SaveFrameArea(app);
  con.SetPages(0, 0);
  FillFrameArea(con, 0);
  DrawFrameBorder(app);
  RestoreScreenRect(app, 6, 6, 0);
  RestoreStatusLines(app);
}

void LoadCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 4, "Load", s.design.designSaved ? 10 : 12);
  ClearPromptRow(con);
  Say(con, 25, 4,
      {{15, "Load method - "},
       {14, "A"},
       {15, "uto, "},
       {14, "D"},
       {15, "esign, "},
       {14, "M"},
       {15, "erge, "},
       {14, "P"},
       {15, "CX (MCGA), or "},
       {14, "Esc"},
       {15, " to Cancel"}});
  for (;;) {
    s.prompt.answerKey = UpperKey(WaitNextKey(app));
    if (s.prompt.answerKey.size() == 1 && std::string_view("\x1b"
                                                           "ADMP")
                                                  .find(s.prompt.answerKey[0]) != std::string_view::npos)
      break;
  }
  ClearPromptRow(con);
  s.errorCode = 0;
  const char method = s.prompt.answerKey[0];
  if (method == kEsc) {
    RestoreStatusLines(app);
    RestoreLoadWord(con);
    return;
  }
  bool rebuilt = false;
  if (method == 'A') {
    rebuilt = LoadNamedFile(app, "AUT");
  } else {
    s.files.loadMethod = s.prompt.answerKey;
    if (!s.design.designSaved && OfferSaveFirst(app) == 1) {
      RestoreLoadWord(con);
      return;
    }
    if (method == 'P') {
      rebuilt = LoadNamedFile(app, "PCX");
    } else {
      const std::string nameBefore = s.design.designName;
      AskDesignName(app, "L");
      if (!TrimBlanks(s.files.fileBaseName).empty()) rebuilt = LoadAndReport(app, nameBefore);
    }
  }
  WritePageOneBottomLine(con);
  if (!rebuilt || s.errorCode != 0) RestoreStatusLines(app);
  RestoreLoadWord(con);
}

void OpenDesignAtStart(App& app, const std::string& name) {
  ProgramState& s = app.state;
  const std::string nameBefore = s.design.designName;
  s.files.loadMethod = "D";
  s.design.designName = PadBlanks(name, 10);
  s.files.fileBaseName = PadBlanks(name, 13);
  s.errorCode = 0;
  const bool rebuilt = LoadAndReport(app, nameBefore);
  WritePageOneBottomLine(app.console);
  if (!rebuilt || s.errorCode != 0) RestoreStatusLines(app);
}

}  // namespace vortan
