#include "files/design_format.hpp"

#include "core/error_numbers.hpp"

namespace vortan {

namespace {

constexpr std::size_t kPaddingSize = 13;

int Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

std::size_t GridIndex(int stitch, int row) {
  return static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1);
}

}  // namespace

std::string DesignHeaderBytes(const ProgramState& s, int width, int length, int x, int y) {
  std::string bytes = s.files.fileSignature + "20";
  for (int b : {kDesignFormatCode, 0, width, length, x, y, s.design.windowColour, s.design.foreColour,
                s.design.backColour}) {
    bytes += static_cast<char>(b);
  }
  bytes.append(kPaddingSize, ' ');
  return bytes;
}

Result<DesignHeader> CheckDesignHeader(std::string_view bytes, const std::string& signature) {
  const DesignHeader h{Byte(bytes, 12), Byte(bytes, 13), Byte(bytes, 14), Byte(bytes, 15),
                       Byte(bytes, 16), Byte(bytes, 17), Byte(bytes, 18)};
  int code = 0;
  if (bytes.substr(0, 8) != signature) code = kNotVortanFormat;
  if (Byte(bytes, 10) != kDesignFormatCode) code = kNotUncompressed;
  if (h.width + h.x > kGridSize + 1 || h.length + h.y > kGridSize + 1) code = kBadDesignData;
  if (h.width < 1 || h.width > kGridSize || h.length < 1 || h.length > kGridSize || h.x < 1 || h.y < 1) {
    code = kBadDesignData;
  }
  if (h.windowColour > 15 || h.foreColour > 15 || h.backColour > 15) code = kBadDesignData;
  if (code != 0) return Failure{code, ""};
  return h;
}

void WriteDesignHeader(App& app, int channel, int width, int length, int x, int y) {
  app.machine.WriteText(channel, DesignHeaderBytes(app.state, width, length, x, y));
}

DesignHeader ReadDesignHeader(App& app, int channel) {
  const std::string bytes = app.machine.ReadChars(kDesignHeaderSize, channel);
  const Result<DesignHeader> h = CheckDesignHeader(bytes, app.state.files.fileSignature);
  if (!h) {
    app.state.errorCode = h.failure().number;
    return DesignHeader{};
  }
  return *h;
}

void WriteDesignCells(App& app, int channel, int width, int length, int x, int y) {
  const std::string& grid = app.state.design.designGrid;
  if (width == kGridSize && length == kGridSize) {
    app.machine.WriteText(channel, grid);
    return;
  }
  for (int i = 0; i < length; ++i) {
    app.machine.WriteText(channel, grid.substr(GridIndex(x, y + i), static_cast<std::size_t>(width)));
  }
}

std::string ReadDesignCells(App& app, int channel, const DesignPlacement& place) {
  if (place.fileWidth == kGridSize && place.length == kGridSize) {
    return app.machine.ReadChars(kGridCells, channel);
  }
  std::string cells;
  for (int i = 0; i < place.length; ++i) cells += app.machine.ReadChars(place.fileWidth, channel);
  return cells;
}

void PlaceDesignCells(DesignState& d, const DesignPlacement& place, const std::string& cells) {
  if (place.width == kGridSize && place.length == kGridSize) {
    d.designGrid = cells;
    return;
  }
  const auto width = static_cast<std::size_t>(place.width);
  const auto fileWidth = static_cast<std::size_t>(place.fileWidth);
  for (int i = 0; i < place.length; ++i) {
    d.designGrid.replace(GridIndex(place.x, place.y + i), width, cells,
                         static_cast<std::size_t>(i) * fileWidth, width);
  }
}

}  // namespace vortan
