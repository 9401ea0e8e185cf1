#include "autos/auto_loader.hpp"

#include "autos/auto_file.hpp"
#include "core/error_numbers.hpp"
#include "core/error_trap.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

namespace {

constexpr int kLineLimit = 32000;

std::size_t Slot(int n) {
  return static_cast<std::size_t>(n);
}

bool HasAutoCommand(const std::string& line) {
  return UpperKey(line).find("!AUTO-") != std::string::npos;
}

// An auto line: appended to the auto being collected while the buffer
// holds it; otherwise that auto is emptied and the lines up to the next
// "!AUTO-Fnn" are ignored.
void AddAutoLine(AutoFileReader& reader, const std::string& line) {
  ProgramState& s = reader.app.state;
  if (reader.currentAuto == 0) return;
  const std::string text = RemoveComments(line);
  std::string& collected = s.autoTexts[Slot(reader.currentAuto)];
  s.autoBufferUsed += static_cast<int>(text.size());
  if (s.autoBufferUsed <= s.autoBufferSize) {
    collected += text;
    return;
  }
  ReportAutoFileError(reader.app, kAutoBufferFull);
  s.autoBufferUsed -= static_cast<int>(collected.size());
  collected.clear();
  reader.currentAuto = 0;
}

// The steps of one line; false once the line limit is passed.
bool ReadAutoLine(AutoFileReader& reader, const std::string& raw) {
  ProgramState& s = reader.app.state;
  s.autoFileLine += 1;
  if (s.autoFileLine > kLineLimit) {
    ReportAutoFileError(reader.app, kAutoLineLimit);
    return false;
  }
  const std::string line = StripBlanks(raw);
  if (line.empty()) return true;
  if (line[0] == '!') {
    // The comment of an "!AUTO-Fnn" line keeps its parentheses.
    AutoFileCommand(reader, HasAutoCommand(line) ? line : RemoveComments(line));
  } else {
    AddAutoLine(reader, line);
  }
  return true;
}

}  // namespace

void ClearAllAutos(ProgramState& s) {
  s.autoBufferUsed = 0;
  for (int n = 1; n <= kAutoCount; ++n) {
    s.autoTexts[Slot(n)] = "";
    s.autoComments[Slot(n)] = "";
    s.autoDefined[Slot(n)] = 0;
    s.autoValues[Slot(n - 1)] = "001";
  }
}

void ReportAutoFileError(App& app, int code) {
  app.state.errorCode = code;
  ReportError(app, "D");
  ClearPromptRow(app.console);
  Say(app.console, 25, 28, {{15, "Continuing ..."}});
  app.state.errorCode = 0;
}

int LoadAutoFile(App& app, const std::string& name) {
  ProgramState& s = app.state;
  Machine& m = app.machine;
  AutoFileReader reader{app};
  s.autoFileLine = 0;
  ErrorTrap trap(s);
  if (trap.step([&] { m.OpenInput(name, 1); })) {
    for (;;) {
      bool atEnd = true;
      std::string line;
      if (!trap.step([&] { atEnd = m.AtEnd(1); }) || atEnd) break;
      if (!trap.step([&] { line = m.ReadLine(1); })) break;
      if (!ReadAutoLine(reader, line) || trap.failed()) break;
    }
  }
  s.playText.clear();
  const int result = s.errorCode;
  trap.step([&] { m.CloseFile(1); });
  if (result != 0) s.errorCode = result;
  return s.errorCode;
}

}  // namespace vortan
