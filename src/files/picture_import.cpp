#include "files/picture_import.hpp"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/machine.hpp"
#include "files/colour_match.hpp"
#include "files/design_format.hpp"
#include "files/exif_orientation.hpp"
#include "files/pcx_import.hpp"
#include "files/picture_palette.hpp"

namespace vortan {

namespace {

struct StbFree {
  void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

// Cell bounds along one side: cell i covers source pixels [Edge(i), Edge(i + 1)).
struct Boxes {
  std::int64_t source, cells;
  int Edge(int i) const { return static_cast<int>(i * source / cells); }
};

int Fitted(int side, int other) {
  return std::max(1, static_cast<int>((static_cast<std::int64_t>(side) * kGridSize + other / 2) / other));
}

std::uint32_t PixelRgb(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

// The palette number of a pixel; a colour outside the palette takes its
// nearest standard colour.
int PaletteIndex(const std::vector<std::uint32_t>& palette, std::uint32_t rgb) {
  const auto found = std::find(palette.begin(), palette.end(), rgb);
  return found != palette.end() ? static_cast<int>(found - palette.begin()) : NearestStandardColour(rgb);
}

// The most frequent palette number among the visible pixels of a box.
int BoxIndex(const Picture& p, int x0, int x1, int y0, int y1) {
  std::array<int, 16> counts{};
  bool any = false;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x0) * 4];
    for (int x = x0; x < x1; ++x, px += 4) {
      if (px[3] == 0) continue;
      ++counts[static_cast<std::size_t>(PaletteIndex(p.palette, PixelRgb(px)))];
      any = true;
    }
  }
  if (!any) return -1;
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// The nearest standard colour to the box's average, each pixel weighted by
// how opaque it is.
int BoxColour(const Picture& p, int x0, int x1, int y0, int y1) {
  std::uint64_t r = 0, g = 0, b = 0, weight = 0;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x0) * 4];
    for (int x = x0; x < x1; ++x, px += 4) {
      r += std::uint64_t{px[0]} * px[3];
      g += std::uint64_t{px[1]} * px[3];
      b += std::uint64_t{px[2]} * px[3];
      weight += px[3];
    }
  }
  if (weight == 0) return -1;
  auto mean = [weight](std::uint64_t sum) { return static_cast<std::uint32_t>((sum + weight / 2) / weight); };
  return NearestStandardColour(mean(r) << 16 | mean(g) << 8 | mean(b));
}

void CloseQuietly(Machine& m) {
  try {
    m.CloseFile(1);
  } catch (const MachineError&) {
  }
}

// The first bytes of a file, or its whole content up to limit.
std::string ReadStart(Machine& m, const std::string& name, std::size_t limit) {
  m.OpenBinary(name, 1);
  std::string bytes;
  try {
    bytes = m.ReadUpTo(1, limit);
  } catch (const MachineError&) {
    CloseQuietly(m);
    throw;
  }
  m.CloseFile(1);
  return bytes;
}

}  // namespace

int DecodePicture(std::string_view bytes, Picture& picture) {
  const PictureKind kind = SniffPicture(bytes);
  if (kind == PictureKind::kNone || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return kBadPcxFormat;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0 || w <= 0 || h <= 0) return kBadPcxFormat;
  if (static_cast<std::int64_t>(w) * h > kMaxPicturePixels) return kOutOfMemory;
  std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(data, length, &w, &h, &channels, 4));
  if (!pixels) return kBadPcxFormat;
  picture.width = w;
  picture.height = h;
  picture.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * h * 4);
  // Cameras store portraits as landscape pixels and say how to turn them.
  if (kind == PictureKind::kJpeg)
    TurnUpright(JpegOrientation(bytes), picture.width, picture.height, picture.rgba);
  picture.palette = SmallPalette(kind, bytes);
  return 0;
}

PictureCells FitPicture(const Picture& p) {
  PictureCells out;
  out.width = p.width;
  out.height = p.height;
  if (p.width > kGridSize || p.height > kGridSize) {
    out.width = p.width >= p.height ? kGridSize : Fitted(p.width, p.height);
    out.height = p.width >= p.height ? Fitted(p.height, p.width) : kGridSize;
  }
  const Boxes across{p.width, out.width}, down{p.height, out.height};
  out.cells.resize(static_cast<std::size_t>(out.width) * out.height);
  const bool indexed = !p.palette.empty();
  std::size_t next = 0;
  for (int cy = 0; cy < out.height; ++cy) {
    for (int cx = 0; cx < out.width; ++cx) {
      const int x0 = across.Edge(cx), x1 = across.Edge(cx + 1), y0 = down.Edge(cy), y1 = down.Edge(cy + 1);
      out.cells[next++] = indexed ? BoxIndex(p, x0, x1, y0, y1) : BoxColour(p, x0, x1, y0, y1);
    }
  }
  return out;
}

int ImportPicture(App& app, const std::string& name) {
  std::string bytes;
  try {
    bytes = ReadStart(app.machine, name, kMaxPictureFileBytes + 1);
  } catch (const MachineError& e) {
    return e.number;
  }
  if (bytes.size() > kMaxPictureFileBytes) return kOutOfMemory;
  Picture picture;
  if (const int code = DecodePicture(bytes, picture); code != 0) return code;
  bytes = std::string();
  const PictureCells fitted = FitPicture(picture);
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowRowCountdownLabel(con);
  s.design.designSaved = false;
  for (int row = 1; row <= fitted.height; ++row) {
    ShowLineCountdown(con, kGridSize + 1 - row);
    for (int stitch = 1; stitch <= fitted.width; ++stitch) {
      const int colour = fitted.cells[static_cast<std::size_t>((row - 1) * fitted.width + stitch - 1)];
      if (colour >= 0) SetCellColour(s.design, stitch, row, colour);
    }
  }
  ClearRowCountdown(con);
  return 0;
}

int ImportPcxOrPicture(App& app, const std::string& stem) {
  Machine& m = app.machine;
  const std::string pcx = stem + ".PCX";
  std::string name;
  try {
    if (!m.FindFirst(pcx).empty()) {
      name = pcx;
    } else {
      // Opening finds names a directory search cannot show, such as .JPEG.
      for (const char* extension : {".PNG", ".GIF", ".BMP", ".JPG", ".JPEG"}) {
        try {
          ReadStart(m, stem + extension, 0);
          name = stem + extension;
          break;
        } catch (const MachineError& e) {
          if (e.number != kFileNotFound) throw;
        }
      }
    }
    if (name.empty()) return kFileNotFound;
    if (SniffPicture(ReadStart(m, name, 8)) == PictureKind::kNone) return ImportPcx(app, name);
  } catch (const MachineError& e) {
    return e.number;
  }
  return ImportPicture(app, name);
}

}  // namespace vortan
