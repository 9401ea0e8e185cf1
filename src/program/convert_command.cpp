#include "program/convert_command.hpp"

#include <algorithm>
#include <vector>

#include "core/error_trap.hpp"
#include "display/indexed_png.hpp"
#include "display/palette.hpp"
#include "files/design_format.hpp"
#include "files/load.hpp"
#include "files/pcx_import.hpp"
#include "files/picture_formats.hpp"
#include "files/picture_import.hpp"

namespace vortan {

namespace {

constexpr int kGridLineColour = 16;
constexpr std::uint32_t kGridLineRgb = 0x808080;

bool EndsWith(const std::string& name, const std::string& extension) {
  if (name.size() < extension.size()) return false;
  std::string tail = name.substr(name.size() - extension.size());
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
  return tail == extension;
}

// The Design method of Load, without its prompts: the cells and colours.
int LoadDesign(App& app) {
  ProgramState& s = app.state;
  ErrorTrap trap(s);
  DesignHeader h;
  trap.step([&] {
    app.machine.OpenInput(kConvertInput, 1);
    h = ReadDesignHeader(app, 1);
  });
  if (!trap.failed()) {
    s.files.loadMethod = "D";
    trap.step([&] { LoadDesignCells(app, h); });
  }
  const int code = s.errorCode;
  trap.step([&] { app.machine.CloseFile(1); });
  return code;
}

constexpr int kNotAnInput = -1;

// The reader the file's first bytes ask for.
int LoadInput(App& app, ColourSet colours) {
  std::string head;
  try {
    app.machine.OpenBinary(kConvertInput, 1);
    head = app.machine.ReadUpTo(1, std::max(kMagicBytes, app.state.files.fileSignature.size()));
    app.machine.CloseFile(1);
  } catch (const MachineError& e) {
    return e.number;
  }
  if (head.starts_with(app.state.files.fileSignature)) return LoadDesign(app);
  const PictureFormat* format = FormatOf(head);
  if (format == nullptr) return kNotAnInput;
  if (format->read == nullptr) return FailureNumber(ImportPcx(app, kConvertInput));
  return FailureNumber(ImportPicture(app, kConvertInput, colours));
}

std::string CellsPng(const DesignState& d, int cell, bool grid) {
  const int side = kGridSize * cell;
  const std::size_t width = static_cast<std::size_t>(side);
  // One picture row a grid row, each repeated cell times, and the grid's line.
  std::vector<std::uint8_t> rows(width * (kGridSize + 1));
  for (int row = 0; row < kGridSize; ++row) {
    std::uint8_t* line = &rows[static_cast<std::size_t>(row) * width];
    for (int stitch = 0; stitch < kGridSize; ++stitch)
      std::fill_n(line + stitch * cell, cell, static_cast<std::uint8_t>(CellColour(d, stitch + 1, row + 1)));
  }
  std::uint8_t* gridLine = &rows[kGridSize * width];
  std::fill_n(gridLine, width, static_cast<std::uint8_t>(kGridLineColour));
  std::vector<std::uint32_t> palette;
  for (int c = 0; c < 16; ++c) palette.push_back(StandardRgb(c));
  if (grid) {
    palette.push_back(kGridLineRgb);
    // Stitches are counted from the left, rows from the bottom.
    for (int k = 10; k < kGridSize; k += 10) {
      for (int row = 0; row < kGridSize; ++row)
        rows[static_cast<std::size_t>(row) * width + k * cell] = kGridLineColour;
    }
  }
  return EncodeIndexedPng(side, side, palette, [&](int y) -> const std::uint8_t* {
    if (grid && y % (10 * cell) == 0 && y != 0) return gridLine;
    return &rows[static_cast<std::size_t>(y / cell) * width];
  });
}

}  // namespace

Outcome LoadBatchInput(App& app, const std::string& shownName, const BatchColours& colours) {
  ProgramState& s = app.state;
  // A picture smaller than the grid leaves the rest in the back colour asked
  // for, not in the start colour: a two-yarn import stays two yarns.
  if (colours.back >= 0) s.design.designGrid.assign(kGridCells, static_cast<char>(colours.back));
  s.errorCode = LoadInput(app, colours.match);
  if (s.errorCode == kNotAnInput) return Failure{0, shownName + ": not a design file, " + FormatNames()};
  if (s.errorCode != 0) return Failure{s.errorCode, shownName + ": " + MessageFor(s, Operation::kDisc).text};
  // Without them the design keeps its own, or a picture the start colours.
  if (colours.fore >= 0) s.design.foreColour = colours.fore;
  if (colours.back >= 0) s.design.backColour = colours.back;
  return Done{};
}

std::string DesignNameOf(const std::string& shownName) {
  std::string name = shownName.substr(shownName.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

Outcome ConvertFiles(App& app, const ConvertRequest& r) {
  ProgramState& s = app.state;
  const bool design = EndsWith(r.out, ".KD");
  if (!design && !EndsWith(r.out, ".PNG")) return Failure{0, r.out + ": the output must end in .KD or .PNG"};
  if (r.cell < 1 || r.cell > 32) return Failure{0, "--cell takes 1 to 32 pixels"};
  if (!design && (r.colours.fore >= 0 || r.colours.back >= 0))
    return Failure{0, "--fore and --back go with a .KD output"};
  if (Outcome loaded = LoadBatchInput(app, r.in, r.colours); !loaded) return loaded;
  const std::string bytes = design ? DesignHeaderBytes(s, kGridSize, kGridSize, 1, 1) + s.design.designGrid
                                   : CellsPng(s.design, r.cell, r.grid);
  if (bytes.empty() || !app.machine.WriteOutputs({OutputOf(r.out, bytes)}))
    return Failure{0, r.out + ": cannot be written"};
  return Done{};
}

}  // namespace vortan
