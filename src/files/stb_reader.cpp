#include "files/stb_reader.hpp"

#include <stb_image.h>

#include <climits>
#include <memory>
#include <string_view>

#include "core/error_numbers.hpp"
#include "files/picture_budget.hpp"
#include "files/picture_formats.hpp"
#include "files/picture_palette.hpp"

namespace vortan {

namespace {

struct StbFree {
  void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

struct Header {
  std::uint64_t width, height, channels, bytesPerChannel;
  std::uint64_t PictureBytes() const { return width * height * channels * bytesPerChannel; }
};

// The bytes stb_image holds at once while it decodes such a picture.
using Holding = std::uint64_t (*)(const Header&);
using PaletteOf = std::vector<std::uint32_t> (*)(std::string_view);

int Read(Machine& m, const std::string& name, CellFitter& fitted, Holding holding, PaletteOf paletteOf) {
  std::string bytes;
  try {
    bytes = ReadFileStart(m, name, kMaxPictureFileBytes + 1);
  } catch (const MachineError& e) {
    return e.number;
  }
  if (bytes.size() > kMaxPictureFileBytes) return kOutOfMemory;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0 || w <= 0 || h <= 0) return kBadPcxFormat;
  const Header header{static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h),
                      static_cast<std::uint64_t>(channels),
                      stbi_is_16_bit_from_memory(data, length) != 0 ? 2U : 1U};
  if (holding(header) > kPictureBudgetBytes) return kOutOfMemory;
  std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(data, length, &w, &h, &channels, 0));
  if (!pixels) return kBadPcxFormat;
  const PictureSize size{w, h};
  fitted = CellFitter(size, 1, FittedCells(size));
  if (std::vector<std::uint32_t> palette = paletteOf(bytes); !palette.empty()) fitted.UsePalette(palette);
  bytes = std::string();
  const auto rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(channels);
  for (int y = 0; y < h; ++y)
    fitted.AddRow(y, pixels.get() + static_cast<std::size_t>(y) * rowBytes, channels);
  return 0;
}

}  // namespace

// The inflated rows beside the picture made of them.
Outcome ReadPng(Machine& m, const std::string& name, CellFitter& fitted) {
  return OutcomeOf(Read(
      m, name, fitted, [](const Header& h) { return 2 * h.PictureBytes(); }, &PngPalette));
}

// The frame, the background under it and a byte a pixel of its history, at 4 bytes a pixel.
Outcome ReadGif(Machine& m, const std::string& name, CellFitter& fitted) {
  return OutcomeOf(Read(
      m, name, fitted, [](const Header& h) { return 9 * h.width * h.height; }, &GifPalette));
}

Outcome ReadBmp(Machine& m, const std::string& name, CellFitter& fitted) {
  return OutcomeOf(Read(
      m, name, fitted, [](const Header& h) { return h.PictureBytes(); }, &BmpPalette));
}

}  // namespace vortan
