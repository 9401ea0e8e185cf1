#include "prompts/pair_prompt.hpp"

#include "core/keys.hpp"
#include "core/say.hpp"
#include "prompts/line_input.hpp"

namespace vortan {

bool AskCharAndNumber(App& app, std::string_view words, std::string_view charMode, int numberColumn,
                      std::string& character, std::string& number) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 3, {{15, words}, {14, "Esc"}, {15, " to Cancel"}});
  con.SetTextColour(10);
  con.MoveTextCursor(25, 10);
  character = InputLine(app, 1, charMode);
  if (app.state.prompt.inputEndKey == kEsc) return false;
  // Off with the first field's cursor.
  con.MoveTextCursor(25, 11);
  con.PrintText(" ");
  con.MoveTextCursor(25, numberColumn);
  number = InputLine(app, 3, "9");
  return app.state.prompt.inputEndKey != kEsc;
}

}  // namespace vortan
