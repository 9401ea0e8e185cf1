#pragma once

#include <string_view>

namespace vortan {

// The EXIF Orientation (1 to 8) a JPEG stores in its APP1 segment: how its
// pixels must be turned to stand upright. 1 when there is none or the
// segment is damaged.
int JpegOrientation(std::string_view bytes);

}  // namespace vortan
