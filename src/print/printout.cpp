#include "print/printout.hpp"

#include <cctype>

namespace vortan {

namespace {

template <class F>
void TrappedSend(App& app, F&& send) {
  ProgramState& s = app.state;
  if (s.errorCode != 0) return;
  try {
    send();
  } catch (const MachineError& e) {
    s.errorCode = e.number;
  }
}

}  // namespace

void SendText(App& app, std::string_view bytes) {
  TrappedSend(app, [&] { app.machine.PrinterText(std::string(bytes)); });
}

void SendLine(App& app, std::string_view bytes) {
  TrappedSend(app, [&] { app.machine.PrinterLine(std::string(bytes)); });
}

std::string MarginBlanks(const PrinterState& p) {
  return std::string(static_cast<std::size_t>(p.leftMargin), ' ');
}

std::string RowLabel(int shownRow) {
  std::string digits = std::to_string(shownRow);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

std::string UpperName(const DesignState& d) {
  std::string name = d.designName;
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

}  // namespace vortan
