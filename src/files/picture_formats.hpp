#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/machine.hpp"
#include "core/result.hpp"
#include "files/cell_fitter.hpp"

namespace vortan {

// Decodes the named picture file into the cells it fills: 0 or the number of
// the failure.
using PictureReader = Outcome (*)(Machine& m, const std::string& name, CellFitter& fitted);

// One picture format: what its files start with, the extensions Load's PCX
// method looks for (in this order, after the table's order), and its reader.
struct PictureFormat {
  std::string_view name;
  std::array<std::string_view, 2> magic;       // a file starts with one of them
  std::array<std::string_view, 2> extensions;  // without the dot; "" for none
  PictureReader read;                          // null: the PCX import reads it
};

// Enough of a file's start to tell its format.
constexpr std::size_t kMagicBytes = 8;

std::span<const PictureFormat> PictureFormats();
// The first bytes of a file, or its whole content up to limit.
std::string ReadFileStart(Machine& m, const std::string& name, std::size_t limit);
// The format the first bytes of a file announce; null for none.
const PictureFormat* FormatOf(std::string_view head);
// The formats as a message names them: "a PCX or a PNG, GIF, BMP or JPEG picture".
std::string FormatNames();

}  // namespace vortan
