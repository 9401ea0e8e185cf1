#include "files/exif_orientation.hpp"

#include <cstddef>
#include <cstdint>

namespace vortan {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

// Reads within a TIFF block only: every read is checked against its size.
struct Tiff {
  std::string_view bytes;
  bool bigEndian = false;
  bool Fits(std::size_t at, std::size_t count) const {
    return at <= bytes.size() && count <= bytes.size() - at;
  }
  std::uint32_t Read(std::size_t at, int count) const {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
      const auto b =
          static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(bigEndian ? i : count - 1 - i)]);
      v = v << 8 | b;
    }
    return v;
  }
};

int TiffOrientation(std::string_view bytes) {
  Tiff t{bytes};
  if (!t.Fits(0, 8)) return 1;
  if (bytes.substr(0, 2) == "MM") {
    t.bigEndian = true;
  } else if (bytes.substr(0, 2) != "II") {
    return 1;
  }
  if (t.Read(2, 2) != 42) return 1;
  const std::size_t ifd = t.Read(4, 4);
  if (!t.Fits(ifd, 2)) return 1;
  const std::size_t entries = t.Read(ifd, 2);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t entry = ifd + 2 + 12 * i;
    if (!t.Fits(entry, 12)) return 1;
    if (t.Read(entry, 2) != kOrientationTag) continue;
    if (t.Read(entry + 2, 2) != kShortType || t.Read(entry + 4, 4) != 1) return 1;
    const std::uint32_t value = t.Read(entry + 8, 2);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

}  // namespace

int JpegOrientation(std::string_view bytes) {
  if (bytes.size() < 4 || static_cast<std::uint8_t>(bytes[0]) != 0xFF ||
      static_cast<std::uint8_t>(bytes[1]) != 0xD8)
    return 1;
  std::size_t at = 2;
  // The segments before the picture data; the first EXIF one counts.
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return 1;
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {
      ++at;  // a fill byte
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 1;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 8 |
                               static_cast<std::uint8_t>(bytes[at + 3]);
    if (length < 2 || length > bytes.size() - at - 2) return 1;
    const std::string_view body = bytes.substr(at + 4, length - 2);
    if (marker == 0xE1 && body.substr(0, 6) == std::string_view("Exif\0\0", 6))
      return TiffOrientation(body.substr(6));
    at += 2 + length;
  }
  return 1;
}

}  // namespace vortan
