#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.hpp"

namespace vortan {

// Larger files and pictures are refused before they are decoded.
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;
constexpr std::int64_t kMaxPicturePixels = 50'000'000;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row by row, 4 bytes a pixel
  // The file's own palette when it has at most 16 entries: the pixels then
  // keep their numbers as colours.
  std::vector<std::uint32_t> palette;
};

// The picture's cells as they go into the grid, top-left at row index 1,
// stitch 1: a colour, or -1 where the cell keeps its own.
struct PictureCells {
  int width = 0;
  int height = 0;
  std::vector<int> cells;
};

// A PNG, GIF, BMP or JPEG picture from its bytes: 0, 996 for anything else
// or a damaged picture, or 7 for one too large to decode.
int DecodePicture(std::string_view bytes, Picture& picture);
// Fits the picture into 180 x 180 keeping its shape: each cell the average
// of the pixels under it, then its nearest standard colour.
PictureCells FitPicture(const Picture& picture);

// A picture file into the grid, with the row countdown; marks the design
// changed. Returns 0 or the number of the failure; errorCode is left alone.
int ImportPicture(App& app, const std::string& name);
// The PCX method's file: stem.PCX, else the first of stem.PNG, .GIF, .BMP,
// .JPG and .JPEG there is; the file's first bytes choose the reader.
int ImportPcxOrPicture(App& app, const std::string& stem);

}  // namespace vortan
