#include <string_view>

#include "autos/play_text.hpp"
#include "core/keys.hpp"

namespace vortan {

namespace {

constexpr int kNoGoLabel = 2;
constexpr int kNoLookUpLabel = 3;

// Searches from position `from` for a label of `kind` whose key has the
// value of keyRegister ("{X" too when `orDefault`); playing continues after
// it. Labels are compared as written, so "{|a" is 97, not 65.
bool JumpToLabel(ProgramState& s, int from, char kind, bool orDefault) {
  const int end = PlayEnd(s);
  for (int i = from; i <= end; ++i) {
    if (PlayChar(s, i) != '{') continue;
    if (i + 2 > end) return false;
    const char mark = PlayChar(s, i + 1);
    if (orDefault && mark == 'X') {
      s.autos.playPos = i + 2;
      return true;
    }
    if (mark != kind) continue;
    const int length = KeySymbolLength(s, i + 2);
    const int value =
        i + 3 <= end
            ? DecodeKeySymbol(std::string_view(s.autos.playText).substr(static_cast<std::size_t>(i + 1), 2))
            : static_cast<unsigned char>(PlayChar(s, i + 2));
    if (value == s.autos.keyRegister) {
      s.autos.playPos = i + 2 + length;
      return true;
    }
  }
  return false;
}

}  // namespace

void GoToLabel(App& app) {
  if (!JumpToLabel(app.state, app.state.autos.playPos, '|', true)) AutoError(app, kNoGoLabel);
}

void LookUpLabel(App& app) {
  if (!JumpToLabel(app.state, 1, ':', false)) AutoError(app, kNoLookUpLabel);
}

}  // namespace vortan
