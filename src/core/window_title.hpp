#pragma once

#include <string_view>

#include "core/app.hpp"

namespace vortan {

// The window's title with a view's own part in front ("ROSE - row 37 of 150"),
// or the program's name alone when the part is empty.
void ShowTitlePart(App& app, std::string_view part);

}  // namespace vortan
