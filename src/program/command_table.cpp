// The one place that knows every command letter.
#include <array>

#include "autos/auto_list.hpp"
#include "files/autoval_command.hpp"
#include "files/block_ops.hpp"
#include "files/file_list.hpp"
#include "files/load.hpp"
#include "files/new_design.hpp"
#include "files/repeat.hpp"
#include "files/save.hpp"
#include "frame/float_marks.hpp"
#include "frame/markers.hpp"
#include "frame/mouse.hpp"
#include "frame/painting.hpp"
#include "menus/colour_menu.hpp"
#include "menus/extras.hpp"
#include "menus/fabric_preview.hpp"
#include "menus/knitting_command.hpp"
#include "menus/options_menu.hpp"
#include "menus/quit.hpp"
#include "print/print_command.hpp"
#include "program/command_loop.hpp"

namespace vortan {

namespace {

bool AutoIsPlaying(const ProgramState& s) {
  return s.autos.autoPlaying;
}
bool MouseIsPresent(const ProgramState& s) {
  return s.mouse.mousePresent;
}
void NewAsking(App& app) {
  NewDesign(app, 1);
}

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
    Command{"D", DeleteBlock},
    Command{"I", InsertBlock},
    Command{"N", NewAsking},
    Command{"R", RepeatCommand},
    Command{"#", SetAutoValues},
    Command{"K", KeyListCommand},
    Command{"?", FileList},
    Command{"A", AutoListCommand},
    Command{"X", ExtrasCommand},
    Command{"L", LoadCommand},
    Command{"S", SaveCommand},
    Command{"P", PrintCommand},
    Command{"G", KnittingCommand},
    Command{"U", ToggleFloatMarks},
    Command{"J", FabricPreviewCommand},
    Command{"C", ColourMenu},
    Command{"*", ColourMenu},
    Command{"Q", QuitCommand},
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
