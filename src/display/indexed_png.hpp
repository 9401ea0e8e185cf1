#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vortan {

// A PNG of palette numbers, one byte a pixel, row by row; "" when it cannot
// be compressed. Up to 16 colours are stored 4 bits a pixel.
std::string EncodeIndexedPng(int width, int height, const std::vector<std::uint32_t>& palette,
                             const std::vector<std::uint8_t>& indices);
// The same with each row's width numbers given by rowAt(y).
std::string EncodeIndexedPng(int width, int height, const std::vector<std::uint32_t>& palette,
                             const std::function<const std::uint8_t*(int)>& rowAt);

}  // namespace vortan
