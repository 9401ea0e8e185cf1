// The one place that knows every command letter.
#include <array>

#include "core/command_loop.hpp"
#include "files/load.hpp"
#include "files/save.hpp"
#include "menus/options_menu.hpp"

namespace vortan {

namespace {

// clang-format off
const std::array kCommands = {
    Command{"K", KeyListCommand},
    Command{"L", LoadCommand},
    Command{"S", SaveCommand},
};
// clang-format on

}  // namespace

const Command* FindCommand(std::string_view key) {
  for (const Command& c : kCommands) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

}  // namespace vortan
