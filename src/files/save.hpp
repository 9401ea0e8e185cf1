#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

enum class SaveOutcome { kDone, kCancelled };

// The "S" command: the whole design or the marked block to a design file.
void SaveCommand(App& app);
// Writes the design file named by fileBaseName through its temporary file,
// keeping an existing one as the backup file. saveMode 'M' writes the block
// between the ordered markers, 'S' the whole design. errorCode tells how it
// went; kCancelled when the user kept an existing file of a new name.
SaveOutcome WriteDesignFile(App& app, char saveMode, const std::string& oldName);

}  // namespace vortan
