#include "files/picture_formats.hpp"

#include "files/jpeg_reader.hpp"
#include "files/stb_reader.hpp"

namespace vortan {

namespace {

Outcome ReadJpegSmallest(Machine& m, const std::string& name, CellFitter& fitted) {
  return ReadJpeg(m, name, fitted);
}

// clang-format off
constexpr PictureFormat kFormats[] = {
    {"PCX",  {"\x0A", ""},                     {"PCX", ""},     nullptr},
    {"PNG",  {"\x89PNG\r\n\x1A\n", ""},        {"PNG", ""},     &ReadPng},
    {"GIF",  {"GIF87a", "GIF89a"},             {"GIF", ""},     &ReadGif},
    {"BMP",  {"BM", ""},                       {"BMP", ""},     &ReadBmp},
    {"JPEG", {"\xFF\xD8\xFF", ""},             {"JPG", "JPEG"}, &ReadJpegSmallest},
};
// clang-format on

}  // namespace

std::string ReadFileStart(Machine& m, const std::string& name, std::size_t limit) {
  m.OpenBinary(name, 1);
  std::string bytes;
  try {
    bytes = m.ReadUpTo(1, limit);
  } catch (const MachineError&) {
    try {
      m.CloseFile(1);
    } catch (const MachineError&) {
    }
    throw;
  }
  m.CloseFile(1);
  return bytes;
}

std::span<const PictureFormat> PictureFormats() {
  return kFormats;
}

const PictureFormat* FormatOf(std::string_view head) {
  for (const PictureFormat& f : kFormats) {
    for (std::string_view magic : f.magic) {
      if (!magic.empty() && head.starts_with(magic)) return &f;
    }
  }
  return nullptr;
}

std::string FormatNames() {
  std::string classic, pictures;
  std::string_view last;
  for (const PictureFormat& f : kFormats) {
    if (f.read == nullptr) {
      classic += (classic.empty() ? "a " : " or a ") + std::string(f.name);
      continue;
    }
    if (!last.empty()) pictures += (pictures.empty() ? "" : ", ") + std::string(last);
    last = f.name;
  }
  return classic + " or a " + pictures + " or " + std::string(last) + " picture";
}

}  // namespace vortan
