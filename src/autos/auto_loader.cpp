#include "autos/auto_loader.hpp"

namespace vortan {

void ClearAllAutos(ProgramState& s) {
  s.autoBufferUsed = 0;
  for (int n = 1; n <= kAutoCount; ++n) {
    s.autoTexts[static_cast<std::size_t>(n)] = "";
    s.autoComments[static_cast<std::size_t>(n)] = "";
    s.autoDefined[static_cast<std::size_t>(n)] = 0;
    s.autoValues[static_cast<std::size_t>(n)] = "001";
  }
}

// The auto language's file reader is not here yet: a file is opened and
// closed so that a missing one is told apart, and its lines are not used.
int LoadAutoFile(App& app, const std::string& name) {
  try {
    app.machine.OpenInput(name, 1);
    app.machine.CloseFile(1);
  } catch (const MachineError& e) {
    return e.number;
  }
  return 0;
}

}  // namespace vortan
