#include "files/picture_import.hpp"

#include "core/error_numbers.hpp"
#include "core/machine.hpp"
#include "files/design_format.hpp"
#include "files/pcx_import.hpp"
#include "files/picture_formats.hpp"

namespace vortan {

Outcome DecodePicture(Machine& m, const std::string& name, CellFitter& fitted) {
  const PictureFormat* format = nullptr;
  try {
    format = FormatOf(ReadFileStart(m, name, kMagicBytes));
  } catch (const MachineError& e) {
    return OutcomeOf(e.number);
  }
  if (format == nullptr || format->read == nullptr) return OutcomeOf(kBadPcxFormat);
  return format->read(m, name, fitted);
}

Result<PictureSize> ImportPicture(App& app, const std::string& name, ColourSet colours) {
  CellFitter fitted;
  if (const Outcome decoded = DecodePicture(app.machine, name, fitted); !decoded) return decoded.failure();
  const PictureCells cells = fitted.Colours(colours);
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowRowCountdownLabel(con);
  s.design.designSaved = false;
  for (int row = 1; row <= cells.height; ++row) {
    ShowLineCountdown(con, kGridSize + 1 - row);
    for (int stitch = 1; stitch <= cells.width; ++stitch) {
      const int colour = cells.cells[static_cast<std::size_t>((row - 1) * cells.width + stitch - 1)];
      if (colour >= 0) SetCellColour(s.design, stitch, row, colour);
    }
  }
  ClearRowCountdown(con);
  return PictureSize{cells.width, cells.height};
}

Result<PictureSize> ImportPcxOrPicture(App& app, const std::string& stem) {
  Machine& m = app.machine;
  std::string name;
  try {
    for (const PictureFormat& format : PictureFormats()) {
      for (std::string_view extension : format.extensions) {
        if (extension.empty() || !name.empty()) continue;
        const std::string candidate = stem + "." + std::string(extension);
        // The PCX file is looked for as the classic import looks; opening
        // finds names a directory search cannot show, such as .JPEG.
        if (format.read == nullptr) {
          if (!m.FindFirst(candidate).empty()) name = candidate;
          continue;
        }
        try {
          ReadFileStart(m, candidate, 0);
          name = candidate;
        } catch (const MachineError& e) {
          if (e.number != kFileNotFound) throw;
        }
      }
    }
    if (name.empty()) return Failure{kFileNotFound, ""};
    const PictureFormat* format = FormatOf(ReadFileStart(m, name, kMagicBytes));
    if (format == nullptr || format->read == nullptr) {
      const Outcome pcx = ImportPcx(app, name);
      if (!pcx) return pcx.failure();
      return PictureSize{};
    }
  } catch (const MachineError& e) {
    return Failure{e.number, ""};
  }
  return ImportPicture(app, name);
}

}  // namespace vortan
