#pragma once

#include <string>
#include <string_view>

namespace vortan {

// ESC/P command strings and the column patterns of the bit-image charts.
// Column bytes fire the top pin with bit 7.
inline const std::string kPrReset{27, 64};
inline const std::string kPrPageSetup{27, 79, 27, 108, 0, 27, 81, 80};
inline const std::string kPrMylarSpacing{27, 56, 27, 65, 5};
inline const std::string kPrDrawSpacing{27, 65, 2};
inline const std::string kPrBitImage60{27, 75};
inline const std::string kPrBitImage120{27, 76};
inline const std::string kPrMicroFeed{27, 74, 1};
inline const std::string kPrSelectColour{27, 114};

inline const std::string kMylarCellOn{'\xF0', '\xF0', '\xF0', 0, 0};
inline const std::string kMylarCellOff{0, 64, 0, 0, 0};
inline const std::string kMylarGap{0};
inline const std::string kDrawSolid{'\xC0', '\xC0', '\xC0', '\xC0', '\xC0'};
inline const std::string kDrawMedium{64, '\x80', 64, '\x80', 64};
inline const std::string kDrawLight{'\x80', 0, 64, 0, '\x80'};
inline const std::string kDrawBlank{0, 0, 0, 0, 0};

// A bit-image line: the command, the column count low byte first, the columns.
std::string BitImageLine(std::string_view command, std::string_view columns);
// The ribbon selection for a colour (its low four bits).
std::string ColourSelect(int colour);
// The density pattern that stands for a colour (its low four bits).
const std::string& ColourPattern(int colour);

}  // namespace vortan
