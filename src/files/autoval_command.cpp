#include "files/autoval_command.hpp"

#include <string>

#include "core/say.hpp"
#include "frame/status_line.hpp"
#include "prompts/pair_prompt.hpp"

namespace vortan {

void SetAutoValues(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 22, "# autoval");
  std::string number;
  std::string value;
  for (;;) {
    con.SetTextColour(15);
    if (!AskCharAndNumber(app, "Enter [  ] (auto value number) and [    ] (value), or ", "9", 39, number,
                          value)) {
      break;
    }
    if (!value.empty()) value.insert(0, 3 - value.size(), '0');
    // Kept by the number the user gives them, as the autos read them.
    const int n = number.empty() ? 0 : number[0] - '0';
    s.autos.autoValues[static_cast<std::size_t>(n)] = value;
  }
  Say(con, 22, 71, {{15, "# "}, {7, "autoval"}});
  con.SetTextColour(15);
  RestoreStatusLines(app);
}

}  // namespace vortan
