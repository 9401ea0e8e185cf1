#pragma once

#include <string>
#include <vector>

#include "core/app.hpp"
#include "core/result.hpp"
#include "frame/fabric_view.hpp"
#include "printer/fabric_pdf.hpp"

namespace vortan {

// The fabric of the design the machine holds as kConvertInput, as the
// preview on "J" shows it: its knitted area across look.needles and up
// look.rows (0: as many as fill the screen), labelled with its name.
Result<FabricTile> FabricTileOf(App& app, const std::string& shownName, const FabricLook& look);

// The tiles as a PNG (square pixels, the stitches at the gauge's
// proportions, four tiles a row) or, for a name ending in .pdf, a PDF at true
// size for the gauge on sheets of the paper.
Result<std::string> PreviewFile(const std::vector<FabricTile>& tiles, const std::string& out,
                                const FabricLook& look, const Paper& paper, const Glyphs& font);

}  // namespace vortan
