#include <algorithm>
#include <string>

#include "autos/auto_values.hpp"
#include "autos/play_text.hpp"
#include "autos/playback.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

constexpr int kMessageWidth = 70;

void DrainKeys(Console& con) {
  while (!con.ReadKey().empty()) {
  }
}

// The message centred in the first 70 columns; "^" shows the next
// character in colour 14 instead of itself.
void ShowMessage(Console& con, std::string_view text) {
  ClearPromptRow(con);
  const auto carets = static_cast<int>(std::count(text.begin(), text.end(), '^'));
  const int m = std::min(static_cast<int>(text.size()) - carets, kMessageWidth);
  con.MoveTextCursor(25, (kMessageWidth - m) / 2 + 1);
  con.SetTextColour(15);
  int shown = 0;
  for (std::size_t i = 0; i < text.size() && shown < kMessageWidth; ++i) {
    if (text[i] != '^') {
      con.PrintText(text.substr(i, 1));
      ++shown;
    } else if (i + 1 < text.size()) {
      ++i;
      con.SetTextColour(14);
      con.PrintText(text.substr(i, 1));
      con.SetTextColour(15);
      ++shown;
    }
  }
  Say(con, 25, 71, {{14, "<Key>"}});
}

}  // namespace

void PlayMessage(App& app) {
  ProgramState& s = app.state;
  const int end = PlayEnd(s);
  if (s.autos.playPos > end) {
    StopAuto(app, 1);
    return;
  }
  const std::string_view all(s.autos.playText);
  int close = s.autos.playPos;
  while (close <= end && PlayChar(s, close) != '"') ++close;
  const std::string text(all.substr(static_cast<std::size_t>(s.autos.playPos - 1),
                                    static_cast<std::size_t>(close - s.autos.playPos)));
  s.autos.playPos = std::min(close + 1, end + 1);
  ShowMessage(app.console, text);
  const std::string key = WaitReadKey(app);
  if (IsEsc(key)) {
    StopAuto(app, 1);
  } else {
    s.autos.keyRegister = KeyValue(key);
  }
  RestoreStatusLines(app);
  DrainKeys(app.console);
}

void PauseForKey(App& app) {
  if (IsEsc(WaitReadKey(app))) StopAuto(app, 1);
}

void StoreMarkers(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  if (s.design.topMarkerSet && s.design.endMarkerSet) {
    OrderBlockMarkers(s.design);
    s.autos.autoValues[6] = FormatAutoNumber(s.design.topMarkerStitch);
    s.autos.autoValues[7] = FormatAutoNumber(s.design.topMarkerRow);
    s.autos.autoValues[8] = FormatAutoNumber(s.design.endMarkerStitch);
    s.autos.autoValues[9] = FormatAutoNumber(s.design.endMarkerRow);
    return;
  }
  ClearPromptRow(con);
  Say(con, 25, 13, {{15, "Top and End markers not set - press "}, {14, "any key"}});
  WaitReadKey(app);
  DrainKeys(con);
  StopAuto(app, 1);
  RestoreStatusLines(app);
}

}  // namespace vortan
