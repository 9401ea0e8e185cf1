#pragma once

#include <string_view>

#include "core/app.hpp"

namespace vortan {

struct Command {
  std::string_view key;
  CommandFn run;
  // When set, the key is a command only while this holds.
  bool (*allowed)(const ProgramState&) = nullptr;
};

// The command letters, looked up after the movement keys.
const Command* FindCommand(std::string_view key);

void CommandLoop(App& app);
// The steps before the first pass: the view and the command tail.
void BeginCommandLoop(App& app);
// Runs passes until one begins with "Q".
void RunCommandPasses(App& app);
// One pass; false when the loop is to end.
bool CommandPass(App& app);

}  // namespace vortan
