// The one place that knows every command letter.
#include <array>

#include "core/command_loop.hpp"
#include "files/load.hpp"
#include "files/save.hpp"
#include "frame/markers.hpp"
#include "frame/mouse.hpp"
#include "frame/painting.hpp"
#include "menus/options_menu.hpp"

namespace vortan {

namespace {

bool AutoIsPlaying(const ProgramState& s) { return s.autoPlaying != 0; }
bool MouseIsPresent(const ProgramState& s) { return s.mousePresent == kTrue; }

// clang-format off
const std::array kCommands = {
    Command{"0", ToggleHandMode},
    Command{"H", ToggleHandMode},
    Command{"F", SelectFore},
    Command{"B", SelectBack},
    Command{"/", SwitchColour},
    Command{"W", CycleWindowColour},
    Command{"T", ToggleTopmarker},
    Command{"E", ToggleEndmarker},
    Command{"@", ResetEditingState, AutoIsPlaying},
    Command{"M", ToggleMouse,       MouseIsPresent},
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
