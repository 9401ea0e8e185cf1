#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vortan {

// The EXIF Orientation (1 to 8) a JPEG stores in its APP1 segment: how its
// pixels must be turned to stand upright. 1 when there is none or the
// segment is damaged.
int JpegOrientation(std::string_view bytes);
// Turns or mirrors RGBA pixels so that a picture stored with that
// orientation stands upright; 5 to 8 swap width and height.
void TurnUpright(int orientation, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace vortan
