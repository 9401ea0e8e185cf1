#include "program/recovery_copy.hpp"

#include <algorithm>
#include <sstream>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/names.hpp"
#include "core/say.hpp"
#include "core/window_title.hpp"
#include "files/design_format.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

std::string DetailsText(const ProgramState& s) {
  const DesignState& d = s.design;
  const FrameState& f = s.frame;
  std::ostringstream out;
  out << "name=" << d.designName << '\n'
      << "markers=" << d.topMarkerSet << ' ' << d.topMarkerRow << ' ' << d.topMarkerStitch << ' '
      << d.endMarkerSet << ' ' << d.endMarkerRow << ' ' << d.endMarkerStitch << '\n'
      << "view=" << f.needleRow << ' ' << f.needleStitch << ' ' << f.frameFirstRow << ' '
      << f.frameFirstStitch << '\n';
  return out.str();
}

bool InGrid(int n) {
  return n >= 1 && n <= kGridSize;
}

bool ReadFlag(std::istream& in, bool& flag) {
  int n = -1;
  in >> n;
  flag = n == 1;
  return n == 0 || n == 1;
}

constexpr std::size_t kDesignNameLength = 10;

// The name the work comes back under: one that would name a file elsewhere,
// or that no design could have, brings it back untitled.
std::string NameTheCopyMayGive(const std::string& name) {
  const bool refused =
      name.size() > kDesignNameLength || std::any_of(name.begin(), name.end(), [](unsigned char c) {
        return c < 32 || c == 127 || c == '\\' || c == '/' || c == ':' || c == '.';
      });
  return PadBlanks(refused ? "UNTITLED" : name, kDesignNameLength);
}

// Text of the copy for the terminal, where a control byte would act.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return text;
}

// The details as DetailsText writes them, every number in range; false for
// anything else.
bool ReadDetails(const std::string& text, RecoveredWork& d) {
  std::istringstream lines(text);
  std::string name, markers, view, rest;
  if (!std::getline(lines, name) || !std::getline(lines, markers) || !std::getline(lines, view) ||
      std::getline(lines, rest)) {
    return false;
  }
  if (name.rfind("name=", 0) != 0 || markers.rfind("markers=", 0) != 0 || view.rfind("view=", 0) != 0) {
    return false;
  }
  d.name = NameTheCopyMayGive(name.substr(5));
  std::istringstream m(markers.substr(8));
  if (!ReadFlag(m, d.markers.topSet) || !(m >> d.markers.topRow >> d.markers.topStitch) ||
      !ReadFlag(m, d.markers.endSet) || !(m >> d.markers.endRow >> d.markers.endStitch) ||
      !(m >> std::ws).eof()) {
    return false;
  }
  std::istringstream v(view.substr(5));
  if (!(v >> d.needleRow >> d.needleStitch >> d.firstRow >> d.firstStitch) || !(v >> std::ws).eof())
    return false;
  const int lastFirst = kGridSize - kFrameCells + 1;
  return InGrid(d.markers.topRow) && InGrid(d.markers.topStitch) && InGrid(d.markers.endRow) &&
         InGrid(d.markers.endStitch) && d.firstRow >= 1 && d.firstRow <= lastFirst && d.firstStitch >= 1 &&
         d.firstStitch <= lastFirst && d.needleRow >= d.firstRow && d.needleRow < d.firstRow + kFrameCells &&
         d.needleStitch >= d.firstStitch && d.needleStitch < d.firstStitch + kFrameCells;
}

// "yy/mm/dd hh:mm" as the extras' Date shows the day, then the time.
std::string ShownTime(const ProgramState& s, const std::string& time) {
  if (time.size() != 14) return time;
  const std::string yy = time.substr(0, 2), mm = time.substr(3, 2), dd = time.substr(6, 2);
  return (s.autos.usaDate ? mm + "/" + dd : dd + "/" + mm) + "/" + yy + time.substr(8);
}

}  // namespace

RecoveryCopy BuildRecoveryCopy(App& app) {
  const ProgramState& s = app.state;
  return {DesignHeaderBytes(s, kGridSize, kGridSize, 1, 1) + s.design.designGrid, DetailsText(s), ""};
}

std::optional<RecoveredWork> OfferRecoveryCopy(App& app) {
  RecoveryKeeping& r = app.recovery;
  if (r.store == nullptr) return std::nullopt;
  r.build = BuildRecoveryCopy;
  Console& con = app.console;
  bool asked = false;
  while (const std::optional<RecoveryCopy> copy = r.store->Kept()) {
    RecoveredWork taken;
    const Result<DesignHeader> header = CheckDesignHeader(copy->design, app.state.files.fileSignature);
    if (header) taken.header = *header;
    const bool whole = copy->design.size() == static_cast<std::size_t>(kDesignHeaderSize + kGridCells) &&
                       header && taken.header.WholeDesign();
    if (!whole || !ReadDetails(copy->details, taken)) {
      // Never loaded in part.
      r.store->SetAside(true);
      continue;
    }
    // Each copy keeps its lines on the text screen.
    if (!asked) con.SetTextMode();
    asked = true;
    con.SetTextColour(15);
    con.PrintLine("An unsaved design " + TrimBlanks(taken.name) + " of " +
                  Printable(ShownTime(app.state, copy->time)) + " was kept.");
    Say(con, con.TextRow(), 1,
        {{15, "Recover it? "}, {14, "Y"}, {15, " for Yes, "}, {14, "any other key"}, {15, " for No"}});
    const bool yes = UpperKey(WaitReadKey(app)) == "Y";
    con.SetTextColour(7);
    con.PrintLine("");
    if (!yes) {
      const std::string aside = r.store->SetAside(false);
      if (!aside.empty()) con.PrintLine("It is set aside as " + Printable(aside) + ".");
      continue;
    }
    r.store->Take();
    taken.cells = copy->design.substr(kDesignHeaderSize);
    // The copy stays until the recovered work is saved whole.
    r.kept = true;
    r.last = *copy;
    return taken;
  }
  return std::nullopt;
}

void PutBackRecoveredWork(App& app, const RecoveredWork& t) {
  ProgramState& s = app.state;
  Console& con = app.console;
  DesignState& d = s.design;
  d.designGrid = t.cells;
  d.designName = t.name;
  d.windowColour = t.header.windowColour;
  d.foreColour = t.header.foreColour;
  d.backColour = t.header.backColour;
  SetMarkers(d, t.markers);
  d.designSaved = false;
  FrameState& f = s.frame;
  f.frameFirstRow = t.firstRow;
  f.frameLastRow = f.frameFirstRow + kFrameCells - 1;
  f.frameFirstStitch = t.firstStitch;
  f.frameLastStitch = f.frameFirstStitch + kFrameCells - 1;
  f.needleRow = f.targetRow = t.needleRow;
  f.needleStitch = f.targetStitch = t.needleStitch;
  f.needleFrameRow = f.targetFrameRow = f.needleRow - f.frameFirstRow + 1;
  f.needleFrameCol = f.targetFrameCol = f.needleStitch - f.frameFirstStitch + 1;
  s.mouse.mouseCellRow = f.needleFrameRow;
  s.mouse.mouseCellCol = f.needleFrameCol;
  con.SetPages(1, 0);
  DrawFrameBorder(app);
  DrawOverview(app);
  con.SetPages(0, 0);
  BuildDesignFrame(app, 0);
  Say(con, 18, 72, {{d.topMarkerSet ? 14 : 7, "opmarker"}});
  Say(con, 19, 72, {{d.endMarkerSet ? 14 : 7, "ndmarker"}});
  DrawMarkers(app);
  Say(con, 25, 32, {{d.windowColour, "\xdb"}});
  ShowColourSwatches(app);
  ShowNeedlePosition(app);
  con.SetTextColour(15);
  app.recovery.last = BuildRecoveryCopy(app);
  SetTitlePart(app, "recovered", " (recovered)");
}

}  // namespace vortan
