#pragma once

#include "core/app.hpp"

namespace vortan {

// Auto-save: writes the marked block as an auto file whose F10 repaints the
// block's fore- and back-colour cells from the needle. A failure is left in
// errorCode.
void AutoSaveBlock(App& app);

}  // namespace vortan
