#include "prompts/yes_no.hpp"

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

std::string AskYesNo(App& app, int warn) {
  Console& con = app.console;
  const ProgramState& s = app.state;
  con.PrintText(" - press ");
  const int yes = warn == 1 && !s.design.designSaved ? s.design.growthColour : 14;
  Say(con, con.TextRow(), con.TextColumn(),
      {{yes, "Y"}, {15, " for Yes or "}, {14, "any other key"}, {15, " for No"}});
  return UpperKey(WaitNextKey(app));
}

}  // namespace vortan
