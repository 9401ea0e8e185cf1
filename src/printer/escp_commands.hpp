#pragma once

namespace vortan {

// What the printer does with an ESC sequence once its parameters are in.
enum class EscAction {
  kUnknown,       // not an ESC/P command: the ESC alone is dropped
  kSkip,          // a command this printer does not act on
  kNothing,       // acted on, with nothing to do on paper (ESC O, ESC 8, ESC 9)
  kReset,         // ESC @
  kLeftMargin,    // ESC l n
  kRightMargin,   // ESC Q n
  kSpacing72,     // ESC A n
  kSpacing216,    // ESC 3 n
  kFixedSpacing,  // ESC 0, ESC 1, ESC 2: value in 1/216 inch
  kMicroFeed,     // ESC J n
  kRibbon,        // ESC r n
  kBitImage,      // ESC K, L, Y, Z: value is the dots per inch
  kBitImageMode,  // ESC * m
  kSkipColumns,   // ESC ^ m nL nH: two bytes a column
  kSkipCounted,   // ESC ( c nL nH: nL + 256 nH bytes
  kSkipGlyphs,    // ESC & 0 n m: 12 bytes for each character n..m
  kSkipList,      // ESC B, ESC D, ESC b: value bytes at most, ended by NUL
  kPageLength,    // ESC C n or ESC C 0 n
};

struct EscCommand {
  EscAction action = EscAction::kUnknown;
  int params = 0;
  int value = 0;
};

// The command that the byte after ESC names.
const EscCommand& LookUpEscCommand(unsigned char code);

// The dots per inch of an 8-pin ESC * mode, 0 for other modes.
int BitImageModeDensity(int mode);

}  // namespace vortan
