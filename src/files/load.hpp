#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"
#include "files/design_format.hpp"

namespace vortan {

// The "L" command: an auto file, a design file whole or merged at the
// needle, or a PCX picture.
void LoadCommand(App& app);
// The design name prompt of Save ("S") and Load ("L"): leaves the name in
// fileBaseName, all blanks when cancelled.
void AskDesignName(App& app, std::string_view mode);
// Redraws the whole-design page and the frame from the grid.
void RebuildAfterLoad(App& app);
enum class DesignLoad {
  kNotRead,  // the file could not be opened or read whole, or was refused
  kRebuilt,  // the cells are in the grid and on the screen
};
// Reads the cells of the open design file whose header h was read and takes
// them into the design for loadMethod "D" or "M", with the Design method's
// colours. A read that fails throws and changes nothing.
void LoadDesignCells(App& app, const DesignHeader& h);
// Loads the design file named by fileBaseName with loadMethod "D" or "M";
// errorCode tells what failed, and a failure changes nothing.
DesignLoad LoadDesignFile(App& app);

// Loads the design name given at start as the Load command's Design method
// does with that name typed; a failure shows Load's message.
void OpenDesignAtStart(App& app, const std::string& name);

}  // namespace vortan
