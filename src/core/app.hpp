#pragma once

#include "core/machine.hpp"
#include "core/recovery.hpp"
#include "core/state.hpp"
#include "display/console.hpp"

namespace vortan {

// The running program: its one state record and the services it works on.
struct App {
  App(Console& c, Machine& m) : console(c), machine(m) {}
  ProgramState state;
  Console& console;
  Machine& machine;
  RecoveryKeeping recovery;
};

// Every command is an operation on the running program.
using CommandFn = void (*)(App&);

// The program's own ends (quit, start-up failures) unwind to main with this.
struct ProgramEnd {
  int exitCode;
};

}  // namespace vortan
