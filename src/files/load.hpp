#pragma once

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
  kNotRead,    // the file could not be opened or its header was refused
  kRebuilt,    // the cells are in the grid and on the screen
  kAbandoned,  // reading the cells failed: reported, the design reset
};
// Where the cells of a file go for loadMethod "D" or "M"; the Design method
// first fills the grid with the file's back colour when the file is a block.
DesignPlacement PlaceDesignCells(ProgramState& s, const DesignHeader& h);
// Loads the design file named by fileBaseName with loadMethod "D" or "M";
// errorCode tells what failed.
DesignLoad LoadDesignFile(App& app);

}  // namespace vortan
