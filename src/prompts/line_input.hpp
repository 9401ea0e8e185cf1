#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"

namespace vortan {

// The one-line input field at the text cursor, in the current text colour.
// Modes: "F" a file name, "X" free text, "9" digits. Returns the text typed
// ("" after Esc) and leaves the ending key in inputEndKey and the length in
// inputCursor.
std::string InputLine(App& app, int maxLength, std::string_view mode);

}  // namespace vortan
