#include "program/card_command.hpp"

#include <algorithm>

#include "core/error_trap.hpp"
#include "display/cp437.hpp"
#include "files/design_format.hpp"
#include "print/card_motif.hpp"
#include "printer/card_pdf.hpp"
#include "program/convert_command.hpp"

namespace vortan {

namespace {

// Where the motif comes from: the whole grid, or a block file's rectangle.
struct Source {
  int firstStitch = 1;
  int width = kGridSize;
  int bottomRow = kGridSize;  // the row index of row 1
  int rows = kGridSize;
  bool block = false;
};

Source SourceOf(App& app) {
  Machine& m = app.machine;
  Source source;
  ErrorTrap trap(app.state);
  std::string head;
  trap.step([&] {
    m.OpenBinary(kConvertInput, 1);
    head = m.ReadUpTo(1, 8);
    m.CloseFile(1);
  });
  if (trap.failed() || head.rfind(app.state.files.fileSignature, 0) != 0) return source;
  DesignHeader h;
  trap.step([&] {
    m.OpenInput(kConvertInput, 1);
    h = ReadDesignHeader(app, 1);
  });
  trap.step([&] { m.CloseFile(1); });
  app.state.errorCode = 0;
  if (h.width < 1 || h.length < 1 || h.WholeDesign()) return source;
  return {h.x, h.width, h.y + h.length - 1, h.length, true};
}

bool EndsWithSvg(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".svg";
}

// The highest row, from 1, that has a cell of the colour in the motif's stitches; 0 for none.
int HighestRowWith(const DesignState& d, const Source& source, int width, int colour) {
  for (int row = source.rows; row >= 1; --row) {
    for (int stitch = source.firstStitch; stitch < source.firstStitch + width; ++stitch) {
      if (CellColour(d, stitch, source.bottomRow - row + 1) == colour) return row;
    }
  }
  return 0;
}

}  // namespace

Outcome CardCommand(App& app, const CardRequest& r) {
  ProgramState& s = app.state;
  const CardType* type = CardWithStitches(r.stitches);
  if (type == nullptr) return Failure{0, "--stitches takes 24, 18 or 12"};
  if (r.minRows < 1 || r.minRows > kMostCardRows)
    return Failure{0, "--min-rows takes 1 to " + std::to_string(kMostCardRows)};
  if (r.fore > 15) return Failure{0, "--fore takes 0 to 15"};
  if (Outcome loaded = LoadBatchInput(app, r.in); !loaded) return loaded;
  const Source source = SourceOf(app);
  const std::string card = std::to_string(type->stitches) + "-stitch card";
  if (source.block && source.width > type->stitches && r.width == 0) {
    return Failure{0, r.in + ": the block is " + std::to_string(source.width) + " stitches wide; the " +
                          card + " takes a motif " + WidthsText(*type) + " stitches wide"};
  }
  const int width = r.width > 0 ? r.width : (source.block ? source.width : type->stitches);
  if (type->stitches % width != 0 || width > source.width) {
    return Failure{0, "a motif " + std::to_string(width) + " stitches wide does not repeat across the " +
                          card + ": it takes " + WidthsText(*type) + " stitches"};
  }
  const int colour = r.fore >= 0 ? r.fore : s.design.foreColour;
  const int first = r.firstRow > 0 ? r.firstRow : 1;
  int last = r.lastRow;
  if (last == 0) last = source.block ? source.rows : HighestRowWith(s.design, source, width, colour);
  if (last == 0)
    return Failure{0, r.in + ": no cell of colour " + std::to_string(colour) + " in stitches 1 to " +
                          std::to_string(width) + ": nothing to punch"};
  if (first > last || last > source.rows)
    return Failure{0, "--rows takes FIRST-LAST within 1-" + std::to_string(source.rows)};
  const Motif motif =
      CardMotif(s.design, source.firstStitch, width, source.bottomRow - first + 1, last - first + 1, colour);
  const bool anyHole = std::any_of(motif.begin(), motif.end(), [](const std::vector<bool>& row) {
    return std::find(row.begin(), row.end(), true) != row.end();
  });
  if (!anyHole)
    return Failure{0, r.in + ": no cell of colour " + std::to_string(colour) + " in stitches 1 to " +
                          std::to_string(width) + " of rows " + std::to_string(first) + " to " +
                          std::to_string(last) + ": nothing to punch"};
  const PunchCard punchCard = BuildPunchCard(motif, *type, r.minRows);
  std::string bytes;
  if (EndsWithSvg(r.out)) {
    bytes = PunchCardSvg(punchCard, Cp437TextToUtf8(DesignNameOf(r.in)));
  } else if (!WriteCardPdf(punchCard, r.paper, Cp437TextToUtf8(DesignNameOf(r.in)),
                           [&bytes](std::string_view b) {
                             bytes.append(b);
                             return true;
                           })) {
    return Failure{0, r.out + ": cannot be written"};
  }
  if (!app.machine.WriteOutputs({OutputOf(r.out, bytes)})) return Failure{0, r.out + ": cannot be written"};
  return Done{};
}

}  // namespace vortan
