#include "frame/knitting_model.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "core/error_numbers.hpp"
#include "core/keys.hpp"
#include "core/names.hpp"

namespace vortan {

namespace {

// clang-format off
constexpr std::array<std::string_view, 16> kColourNames = {
    "black",   "blue",    "green",    "cyan",    "red",    "magenta",    "brown",  "lt grey",
    "dk grey", "lt blue", "lt green", "lt cyan", "lt red", "lt magenta", "yellow", "white",
};
// clang-format on

KnitRange DrawnRange(const DesignState& d) {
  KnitRange r{kGridSize + 1, 0, kGridSize + 1, 0, KnitRange::From::kDrawn};
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) {
      if (CellColour(d, stitch, row) == (d.backColour & 0x0F)) continue;
      r.firstRow = std::min(r.firstRow, row);
      r.lastRow = std::max(r.lastRow, row);
      r.firstStitch = std::min(r.firstStitch, stitch);
      r.lastStitch = std::max(r.lastStitch, stitch);
    }
  }
  if (r.lastRow == 0) return KnitRange{};
  return r;
}

std::vector<RunPiece> Pieces(const DesignState& d, const std::vector<ColourRun>& runs, RunForm form) {
  std::vector<RunPiece> pieces;
  for (const ColourRun& run : runs) {
    const std::string& letter = d.colourLetters[static_cast<std::size_t>(run.colour & 0x0F)];
    RunPiece p{std::to_string(run.count), form == RunForm::kShort ? " " : ", ", run.colour};
    p.text += form == RunForm::kShort ? letter : " " + letter;
    if (form == RunForm::kNamed) p.text += " " + std::string(ColourName(run.colour));
    pieces.push_back(std::move(p));
  }
  if (!pieces.empty()) pieces.back().separator.clear();
  return pieces;
}

std::size_t Shown(const RunPiece& p) {
  const std::size_t end = p.separator.find_last_not_of(' ');
  return p.text.size() + (end == std::string::npos ? 0 : end + 1);
}

std::vector<std::vector<RunPiece>> Wrap(std::vector<RunPiece> pieces, int width) {
  std::vector<std::vector<RunPiece>> lines(1);
  std::size_t used = 0;
  for (RunPiece& p : pieces) {
    if (used != 0 && used + Shown(p) > static_cast<std::size_t>(width)) {
      lines.emplace_back();
      used = 0;
    }
    used += p.text.size() + p.separator.size();
    lines.back().push_back(std::move(p));
  }
  return lines;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

KnitRange KnittedRange(const DesignState& d) {
  if (d.topMarkerSet && d.endMarkerSet) {
    return {std::min(d.topMarkerRow, d.endMarkerRow), std::max(d.topMarkerRow, d.endMarkerRow),
            std::min(d.topMarkerStitch, d.endMarkerStitch), std::max(d.topMarkerStitch, d.endMarkerStitch),
            KnitRange::From::kBlock};
  }
  return DrawnRange(d);
}

bool RowFromRight(const KnitPlace& place, int knitted) {
  return place.firstFromRight == (knitted % 2 == 1);
}

int StitchAtPosition(const KnitRange& range, int position) {
  return range.lastStitch - position;
}

std::vector<ColourRun> RowRuns(const DesignState& d, const KnitRange& range, int row, bool fromRight) {
  std::vector<ColourRun> runs;
  const int w = range.Width();
  for (int i = 0; i < w; ++i) {
    const int colour = CellColour(d, StitchAtPosition(range, fromRight ? w - 1 - i : i), row);
    if (!runs.empty() && runs.back().colour == colour) {
      ++runs.back().count;
    } else {
      runs.push_back({1, colour});
    }
  }
  return runs;
}

std::vector<std::vector<RunPiece>> RunLines(const DesignState& d, const std::vector<ColourRun>& runs,
                                            int width, int maxLines) {
  std::vector<std::vector<RunPiece>> lines;
  for (RunForm form : {RunForm::kNamed, RunForm::kLettered, RunForm::kShort}) {
    lines = Wrap(Pieces(d, runs, form), width);
    if (static_cast<int>(lines.size()) <= maxLines) return lines;
  }
  lines.resize(static_cast<std::size_t>(maxLines));
  std::vector<RunPiece>& last = lines.back();
  const RunPiece more{"...", "", 15};
  while (!last.empty() && LineText(last).size() + more.text.size() > static_cast<std::size_t>(width))
    last.pop_back();
  last.push_back(more);
  return lines;
}

std::string LineText(const std::vector<RunPiece>& line) {
  std::string text;
  for (const RunPiece& p : line) text += p.text + p.separator;
  return Trimmed(text);
}

std::string_view ColourName(int colour) {
  return kColourNames[static_cast<std::size_t>(colour & 0x0F)];
}

int CentredFirstNeedle(int width) {
  return -((width + 1) / 2);
}

int NeedleAt(int firstNeedle, int offset) {
  const int n = firstNeedle + offset;
  return firstNeedle < 0 && n >= 0 ? n + 1 : n;
}

std::string NeedleName(int needle) {
  return (needle < 0 ? "L" : "R") + std::to_string(needle < 0 ? -needle : needle);
}

std::optional<int> ParseNeedle(std::string_view text) {
  if (text.size() < 2 || text.size() > 4 || (text[0] != 'L' && text[0] != 'R')) return std::nullopt;
  int n = 0;
  for (char c : text.substr(1)) {
    if (!IsDigit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kBedSide) return std::nullopt;
  return text[0] == 'L' ? -n : n;
}

bool FitsOnBed(int firstNeedle, int width) {
  return firstNeedle != 0 && firstNeedle >= -kBedSide && NeedleAt(firstNeedle, width - 1) <= kBedSide;
}

int FirstNeedle(const KnitPlace& place, int width) {
  return place.firstNeedle != 0 ? place.firstNeedle : CentredFirstNeedle(width);
}

std::string KnitPlaceFile(const std::string& folder, const std::string& name) {
  // Well under the 255 bytes a file name may take, ".knit" included.
  constexpr std::size_t kLongest = 200;
  std::string file;
  const std::string whole = folder + TrimBlanks(name);
  for (char c : whole) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c)) {
      file += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "_%02X", static_cast<unsigned char>(c));
      file += hex;
    }
  }
  if (file.size() > kLongest) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (char c : whole) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    file = file.substr(file.size() - (kLongest - 17)) + "_" + hex;
  }
  return "knitting/" + file + ".knit";
}

std::string KnitPlaceFolder(App& app) {
  const ProgramState& s = app.state;
  try {
    return app.machine.HostFolderOf(s.files.designPath + TrimBlanks(s.design.designName) + ".KD");
  } catch (const MachineError&) {
    // A folder that is not there: no file can lie in it, so the place goes by the name as typed.
    return s.files.designPath;
  }
}

namespace {

// The text of the place kept, and whether it was kept by name alone.
std::optional<std::string> KeptPlace(App& app, bool& byNameAlone) {
  const std::string& name = app.state.design.designName;
  const std::string byFolder = KnitPlaceFile(KnitPlaceFolder(app), name);
  const std::string byName = KnitPlaceFile(app.state.files.designPath, name);
  for (const std::string& file : {byFolder, byName}) {
    try {
      std::string text = app.machine.ReadStateFile(file);
      byNameAlone = file != byFolder;
      return text;
    } catch (const MachineError&) {
    }
  }
  return std::nullopt;
}

}  // namespace

KnitPlace RecallKnitPlace(App& app, const KnitRange& range) {
  KnitPlace place;
  bool byNameAlone = false;
  const std::optional<std::string> text = KeptPlace(app, byNameAlone);
  if (!text) return place;
  std::istringstream in(*text);
  std::string word;
  std::string value;
  while (in >> word >> value) {
    if (word == "row") {
      int count = 0;
      std::istringstream(value) >> count;
      place.count = std::clamp(count, 1, range.Rows());
    } else if (word == "carriage") {
      place.firstFromRight = value != "left";
    } else if (byNameAlone) {
      // The needle an older version kept was the design's first stitch, and
      // it knew of no repeats or faces: those start afresh.
    } else if (word == "needle") {
      const std::optional<int> needle = ParseNeedle(value);
      place.firstNeedle = needle && FitsOnBed(*needle, range.Width()) ? *needle : 0;
    } else if (word == "repeat") {
      int repeat = 1;
      std::istringstream(value) >> repeat;
      place.repeat = std::clamp(repeat, 1, kMostRepeats);
    } else if (word == "face") {
      place.knitSide = value == "knit";
    }
  }
  return place;
}

void RememberKnitPlace(App& app, const KnitPlace& place) {
  const std::string text =
      "row " + std::to_string(place.count) + "\ncarriage " + (place.firstFromRight ? "right" : "left") +
      "\nneedle " + (place.firstNeedle != 0 ? NeedleName(place.firstNeedle) : "centre") + "\nrepeat " +
      std::to_string(place.repeat) + "\nface " + (place.knitSide ? "knit" : "purl") + "\n";
  try {
    app.machine.WriteStateFile(KnitPlaceFile(KnitPlaceFolder(app), app.state.design.designName), text);
  } catch (const MachineError&) {
    // The knitting goes on; the place is then simply not kept for next time.
  }
}

}  // namespace vortan
