#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// Adds " - press Y for Yes or any other key for No" after the question and
// returns the key pressed in capitals. With warn 1 and unsaved changes the
// "Y" is shown in the warning colour.
std::string AskYesNo(App& app, int warn);

}  // namespace vortan
