#include "files/repeat.hpp"

#include <string>

#include "core/keys.hpp"
#include "core/say.hpp"
#include "frame/status_line.hpp"
#include "prompts/pair_prompt.hpp"

namespace vortan {

void RepeatCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 8, "Repeat");
  std::string command;
  std::string count;
  if (AskCharAndNumber(app, "Enter [  ] (command) and [    ] (repeat number), or ", "X", 29, command,
                       count)) {
    s.prompt.repeatCount = count.empty() ? 0 : std::stoi(count);
    s.prompt.commandKey = UpperKey(command);
  }
  con.SetTextColour(15);
  RestoreStatusLines(app);
  RestoreMenuWord(con, 8, "Repeat");
}

}  // namespace vortan
