#include "program/preview_command.hpp"

#include <algorithm>
#include <cmath>

#include "display/indexed_png.hpp"
#include "display/palette.hpp"
#include "printer/page_output.hpp"
#include "program/convert_command.hpp"

namespace vortan {

namespace {

constexpr int kPngStitchWidth = 12;
constexpr int kTilesAcross = 4;
constexpr int kGap = 16;
constexpr int kLabelHeight = 12;

bool IsPdf(const std::string& name) {
  return PageFormatOf(name) == PageFormat::kPdf;
}

struct Canvas {
  int width, height;
  std::vector<std::uint8_t> pixels;
  void Fill(int x1, int y1, int x2, int y2, int colour) {
    for (int y = std::max(0, y1); y <= std::min(height - 1, y2); ++y) {
      for (int x = std::max(0, x1); x <= std::min(width - 1, x2); ++x)
        pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(colour);
    }
  }
  void Text(int x, int y, const std::string& text, const Glyphs& font) {
    for (const char c : text) {
      const auto& glyph = font.rows[static_cast<unsigned char>(c)];
      for (int gy = 0; gy < 8; ++gy) {
        for (int gx = 0; gx < 8; ++gx) {
          if ((glyph[static_cast<std::size_t>(gy)] & (0x80 >> gx)) != 0)
            Fill(x + gx, y + gy, x + gx, y + gy, 15);
        }
      }
      x += 8;
    }
  }
};

std::string PreviewPng(const std::vector<FabricTile>& tiles, const FabricLook& look, const Glyphs& font) {
  const StitchSize size{kPngStitchWidth,
                        std::max(1, static_cast<int>(std::lround(static_cast<double>(kPngStitchWidth) *
                                                                 look.stitchesPer10cm / look.rowsPer10cm)))};
  int tileWidth = 0;
  int tileHeight = 0;
  for (const FabricTile& t : tiles) {
    tileWidth = std::max(tileWidth, t.needles * size.width);
    tileHeight = std::max(tileHeight, kLabelHeight + t.rows * size.height);
  }
  const int across = std::min(kTilesAcross, static_cast<int>(tiles.size()));
  const int down = (static_cast<int>(tiles.size()) + across - 1) / across;
  Canvas canvas{kGap + across * (tileWidth + kGap), kGap + down * (tileHeight + kGap), {}};
  canvas.pixels.assign(static_cast<std::size_t>(canvas.width * canvas.height), 0);
  const auto fill = [&canvas](int x1, int y1, int x2, int y2, int colour) {
    canvas.Fill(x1, y1, x2, y2, colour);
  };
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const FabricTile& t = tiles[i];
    const int left = kGap + static_cast<int>(i) % across * (tileWidth + kGap);
    const int top = kGap + static_cast<int>(i) / across * (tileHeight + kGap);
    canvas.Text(left, top, t.label, font);
    for (int row = 0; row < t.rows; ++row) {
      for (int n = 0; n < t.needles; ++n) {
        PaintStitch(left + n * size.width, top + kLabelHeight + (t.rows - 1 - row) * size.height, size,
                    t.At(n, row), t.purlSide, fill);
      }
    }
  }
  std::vector<std::uint32_t> palette;
  for (int c = 0; c < 16; ++c) palette.push_back(StandardRgb(c));
  return EncodeIndexedPng(canvas.width, canvas.height, palette, canvas.pixels);
}

}  // namespace

Result<FabricTile> FabricTileOf(App& app, const std::string& shownName, const FabricLook& look) {
  if (Outcome loaded = LoadBatchInput(app, shownName); !loaded) return loaded.failure();
  const DesignState& d = app.state.design;
  const KnitRange range = KnittedRange(d);
  FabricTile tile;
  tile.label = DesignNameOf(shownName);
  tile.needles = FabricNeedles(look);
  tile.rows = look.rows > 0 ? look.rows : FabricRows(look);
  tile.purlSide = look.purlSide;
  for (int count = 1; count <= tile.rows; ++count) {
    for (int n = 0; n < tile.needles; ++n)
      tile.colours.push_back(
          static_cast<std::uint8_t>(FabricStitchColour(d, range, tile.needles, n, count, look.purlSide)));
  }
  return tile;
}

Result<std::string> PreviewFile(const std::vector<FabricTile>& tiles, const std::string& out,
                                const FabricLook& look, const Paper& paper, const Glyphs& font) {
  std::string bytes;
  if (IsPdf(out)) {
    if (!WriteFabricPdf(tiles, look.stitchesPer10cm, look.rowsPer10cm, paper, [&bytes](std::string_view b) {
          bytes.append(b);
          return true;
        }))
      return Failure{0, out + ": cannot be written"};
    return bytes;
  }
  bytes = PreviewPng(tiles, look, font);
  if (bytes.empty()) return Failure{0, out + ": cannot be written"};
  return bytes;
}

}  // namespace vortan
