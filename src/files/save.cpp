#include "files/save.hpp"

#include "autos/playback.hpp"
#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/names.hpp"
#include "core/say.hpp"
#include "core/work_file.hpp"
#include "files/design_format.hpp"
#include "files/load.hpp"
#include "frame/markers.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

struct SaveNames {
  std::string full;
  std::string shortName;
  std::string temporary;
  std::string backup;
};

SaveNames NamesFor(const FileState& files) {
  SaveNames n;
  const std::string file = TrimBlanks(files.fileBaseName) + ".KD";
  if (NamesDrive(files.fileBaseName)) {
    n.full = file;
    n.shortName = file.substr(2);
  } else {
    n.full = files.designPath + file;
    n.shortName = file;
  }
  const std::string stem = n.full.substr(0, n.full.size() - 2);
  n.temporary = stem + "K$$";
  n.backup = stem + "KBF";
  return n;
}

// Reads keys straight from the keyboard until one of the choices comes.
std::string AnswerFromKeyboard(App& app, std::initializer_list<std::string_view> choices) {
  for (;;) {
    app.state.prompt.answerKey = UpperKey(WaitReadKey(app));
    for (std::string_view c : choices) {
      if (app.state.prompt.answerKey == c) return app.state.prompt.answerKey;
    }
  }
}

bool ConfirmReplace(App& app) {
  ClearPromptRow(app.console);
  if (app.state.autos.autoPlaying) StopAuto(app, 1);
  Say(app.console, 25, 12,
      {{15, "File already exists - "}, {14, "R"}, {15, "eplace, or "}, {14, "Esc"}, {15, " to Cancel"}});
  return AnswerFromKeyboard(app, {"R", kEscKey}) == "R";
}

}  // namespace

SaveOutcome WriteDesignFile(App& app, char saveMode, const std::string& oldName) {
  ProgramState& s = app.state;
  Machine& m = app.machine;
  const SaveNames n = NamesFor(s.files);
  ErrorTrap trap(s);
  std::string found;
  trap.step([&] { found = m.FindFirst(n.full); });
  if (trap.failed()) return SaveOutcome::kDone;
  const bool exists = found == n.shortName;
  if (exists && s.design.designName != oldName && !ConfirmReplace(app)) return SaveOutcome::kCancelled;

  // New names too go through the work file, so that no failure leaves a
  // partial design file under the name.
  const WorkFile file{n.full, n.temporary, n.backup};
  trap.step([&] { OpenWorkFile(m, file); });
  if (!trap.failed()) {
    ClearPromptRow(app.console);
    Say(app.console, 25, 20, {{15, "Saving design - please wait ..."}});
    const bool block = saveMode == 'M';
    const int w = block ? s.design.endMarkerStitch - s.design.topMarkerStitch + 1 : kGridSize;
    const int l = block ? s.design.endMarkerRow - s.design.topMarkerRow + 1 : kGridSize;
    const int x = block ? s.design.topMarkerStitch : 1;
    const int y = block ? s.design.topMarkerRow : 1;
    trap.step([&] { WriteDesignHeader(app, 1, w, l, x, y); });
    if (!trap.failed()) trap.step([&] { WriteDesignCells(app, 1, w, l, x, y); });
    if (!trap.failed()) trap.step([&] { CommitWorkFile(m, file, exists); });
  }
  if (trap.failed()) DiscardWorkFile(m, file);
  return SaveOutcome::kDone;
}

void SaveCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 5, "Save");
  const bool blockMarked = UseMarkedBlock(app);
  con.SetTextColour(15);
  ClearPromptRow(con);
  const std::string oldName = s.design.designName;
  AskDesignName(app, "S");
  if (!TrimBlanks(s.files.fileBaseName).empty()) {
    s.errorCode = 0;
    char saveMode = 'S';
    bool cancelled = false;
    if (blockMarked) {
      ClearPromptRow(con);
      Say(con, 25, 8,
          {{15, "Save marked block?  "},
           {14, "Y"},
           {15, "es, "},
           {14, "N"},
           {15, "o (all design), "},
           {14, "Esc"},
           {15, " to Cancel"}});
      const std::string answer = AnswerFromKeyboard(app, {"Y", "N", kEscKey});
      cancelled = answer == kEscKey;
      if (answer == "Y") saveMode = 'M';
    }
    if (!cancelled && WriteDesignFile(app, saveMode, oldName) == SaveOutcome::kDone) {
      if (s.errorCode != 0) {
        ReportError(app, Operation::kDisc);
      } else if (saveMode == 'S') {
        s.design.designSaved = true;
      }
    }
  }
  RestoreStatusLines(app);
  if (blockMarked) ReleaseMarkedBlock(app);
  RestoreMenuWord(con, 5, "Save");
}

}  // namespace vortan
