#include "menus/manual_reader.hpp"

#include <algorithm>

#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

namespace {

constexpr const char* kManual = "VEZUDERA.ROD";
constexpr int kPageLines = 24;
constexpr int kTabWidth = 8;

// One screen line: tabs expanded, control characters shown as blanks, cut
// at the screen's width.
std::string ScreenLine(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (out.size() >= static_cast<std::size_t>(kTextCols)) break;
    if (c == '\t') {
      out.append(kTabWidth - out.size() % kTabWidth, ' ');
    } else {
      out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    }
  }
  out.resize(static_cast<std::size_t>(kTextCols), ' ');
  return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void ShowPage(Console& con, const std::vector<std::string>& lines, int top) {
  const int count = static_cast<int>(lines.size());
  con.SetTextColour(7);
  for (int row = 1; row <= kPageLines; ++row) {
    const int i = top + row - 1;
    con.MoveTextCursor(row, 1);
    con.PrintText(ScreenLine(i < count ? lines[static_cast<std::size_t>(i)] : ""));
  }
  ClearPromptRow(con);
  const int last = std::min(top + kPageLines, count);
  const std::string place = " lines " + std::to_string(count == 0 ? 0 : top + 1) + "-" +
                            std::to_string(last) + " of " + std::to_string(count);
  const std::string arrows{' ', static_cast<char>(24), ' ', static_cast<char>(25)};
  Say(con, 25, 2,
      {{10, kManual},
       {15, place + "  "},
       {14, "PgUp PgDn"},
       {14, arrows},
       {14, " Home End"},
       {15, ", "},
       {14, "Esc"},
       {15, " to finish"}});
}

}  // namespace

std::vector<std::string> ManualLines(App& app) {
  Machine& m = app.machine;
  if (m.FindFirst(kManual).empty()) return SplitLines(m.InstalledText(kManual));
  std::vector<std::string> lines;
  m.OpenInput(kManual, 1);
  try {
    while (!m.AtEnd(1)) lines.push_back(m.ReadLine(1));
  } catch (const MachineError&) {
    m.CloseFile(1);
    throw;
  }
  m.CloseFile(1);
  return lines;
}

void ReadManualLines(App& app, const std::vector<std::string>& lines) {
  Console& con = app.console;
  const int lastTop = std::max(0, static_cast<int>(lines.size()) - kPageLines);
  int top = 0;
  for (;;) {
    ShowPage(con, lines, top);
    const std::string key = WaitReadKey(app);
    if (IsEsc(key)) return;
    if (key == kHomeKey) top = 0;
    if (key == kEndKey) top = lastTop;
    if (key == kUpKey) top -= 1;
    if (key == kDownKey) top += 1;
    if (key == kPgUpKey) top -= kPageLines;
    if (key == kPgDnKey) top += kPageLines;
    top = std::clamp(top, 0, lastTop);
  }
}

}  // namespace vortan
