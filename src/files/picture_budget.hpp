#pragma once

#include <cstddef>
#include <cstdint>

namespace vortan {

// What a picture's reader may hold while it decodes; a picture that needs
// more is refused with "Not enough memory for operation" before decoding.
constexpr std::uint64_t kPictureBudgetBytes = 256u << 20;
// Larger files are refused before they are read.
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

}  // namespace vortan
