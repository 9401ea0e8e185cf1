#include "autos/auto_loader.hpp"

#include "autos/auto_file.hpp"
#include "core/error_numbers.hpp"
#include "core/error_trap.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

namespace {

constexpr int kLineLimit = 32000;
// No auto buffer holds more, so a longer line is never read whole.
constexpr std::size_t kLongestLine = kLargestAutoBuffer;

std::size_t Slot(int n) {
  return static_cast<std::size_t>(n);
}

bool HasAutoCommand(const std::string& line) {
  return UpperKey(line).find("!AUTO-") != std::string::npos;
}

// The buffer cannot take the auto being collected: it is emptied and the
// lines up to the next "!AUTO-Fnn" are ignored.
void DropCurrentAuto(AutoFileReader& reader) {
  ProgramState& s = reader.app.state;
  ReportAutoFileError(reader.app, kAutoBufferFull);
  if (reader.currentAuto == 0) return;
  std::string& collected = s.autos.autoTexts[Slot(reader.currentAuto)];
  s.autos.autoBufferUsed -= static_cast<int>(collected.size());
  collected.clear();
  reader.currentAuto = 0;
}

// An auto line: appended to the auto being collected while the buffer
// holds it; otherwise that auto is emptied and the lines up to the next
// "!AUTO-Fnn" are ignored.
void AddAutoLine(AutoFileReader& reader, const std::string& line) {
  ProgramState& s = reader.app.state;
  if (reader.currentAuto == 0) return;
  const std::string text = RemoveComments(line);
  std::string& collected = s.autos.autoTexts[Slot(reader.currentAuto)];
  s.autos.autoBufferUsed += static_cast<int>(text.size());
  if (s.autos.autoBufferUsed <= s.autos.autoBufferSize) {
    collected += text;
    return;
  }
  DropCurrentAuto(reader);
}

// The steps of one line; false once the line limit is passed.
bool ReadAutoLine(AutoFileReader& reader, const std::string& raw) {
  ProgramState& s = reader.app.state;
  s.autos.autoFileLine += 1;
  if (s.autos.autoFileLine > kLineLimit) {
    ReportAutoFileError(reader.app, kAutoLineLimit);
    return false;
  }
  if (raw.size() > kLongestLine) {
    DropCurrentAuto(reader);
    return true;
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

void ClearAllAutos(AutoState& a) {
  a.autoBufferUsed = 0;
  for (int n = 1; n <= kAutoCount; ++n) {
    a.autoTexts[Slot(n)] = "";
    a.autoComments[Slot(n)] = "";
    a.autoDefined[Slot(n)] = false;
    a.autoValues[Slot(n - 1)] = "001";
  }
}

void ReportAutoFileError(App& app, int code) {
  app.state.errorCode = code;
  ReportError(app, Operation::kDisc);
  ClearPromptRow(app.console);
  Say(app.console, 25, 28, {{15, "Continuing ..."}});
  app.state.errorCode = 0;
}

int LoadAutoFile(App& app, const std::string& name) {
  ProgramState& s = app.state;
  Machine& m = app.machine;
  AutoFileReader reader{app};
  s.autos.autoFileLine = 0;
  ErrorTrap trap(s);
  if (trap.step([&] { m.OpenInput(name, 1); })) {
    for (;;) {
      bool atEnd = true;
      std::string line;
      if (!trap.step([&] { atEnd = m.AtEnd(1); }) || atEnd) break;
      if (!trap.step([&] { line = m.ReadLine(1, kLongestLine); })) break;
      if (!ReadAutoLine(reader, line) || trap.failed()) break;
    }
  }
  s.autos.playText.clear();
  const int result = s.errorCode;
  trap.step([&] { m.CloseFile(1); });
  if (result != 0) s.errorCode = result;
  return s.errorCode;
}

}  // namespace vortan
