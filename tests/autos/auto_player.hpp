#pragma once

#include <string>
#include <vector>

#include "autos/playback.hpp"
#include "support/session.hpp"

namespace vortan::testing {

// What an auto text played: every key it gave, and how it ended.
struct Played {
  std::vector<std::string> keys;
  int error = 0;
  bool stillPlaying = false;
};

// Plays `text` from its start on a started session, symbol by symbol as
// NextKey would. Before a symbol that waits for the user (message, pause,
// markers message) the next of `answers` is typed; keys typed earlier would
// be read and dropped by playback.
inline Played PlayAuto(Session& s, const std::string& text, const std::vector<std::string>& answers = {},
                       int maxSymbols = 10000) {
  ProgramState& st = s.state();
  st.autos.playText = text;
  st.autos.playLen = static_cast<int>(text.size());
  st.autos.playPos = 1;
  st.autos.autoPlaying = true;
  st.autos.autoError = 0;
  Played played;
  std::size_t next = 0;
  for (int n = 0; n < maxSymbols && st.autos.autoPlaying && !st.autos.autoWaiting; ++n) {
    const auto at = static_cast<std::size_t>(st.autos.playPos - 1);
    const bool waits = at + 1 < st.autos.playText.size() && st.autos.playText[at] == '{' &&
                       std::string("\"PpMm").find(st.autos.playText[at + 1]) != std::string::npos;
    if (waits && next < answers.size()) {
      s.host().AddPause();
      s.host().AddKey(answers[next++]);
    }
    const std::string key = NextAutoKey(s.app());
    if (!key.empty()) played.keys.push_back(key);
  }
  played.error = st.autos.autoError;
  played.stillPlaying = st.autos.autoPlaying;
  return played;
}

}  // namespace vortan::testing
