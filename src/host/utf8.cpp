#include "host/utf8.hpp"

namespace vortan {
namespace {

// The byte count of the character that starts with this byte; 0 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

bool NextCodePoint(std::string_view utf8, std::size_t& i, char32_t& cp) {
  if (i >= utf8.size()) return false;
  const auto lead = static_cast<unsigned char>(utf8[i]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || i + length > utf8.size()) return false;
  cp = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[i + k]);
    if ((next & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  i += length;
  return true;
}

}  // namespace vortan
