#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"

namespace vortan {

// Row 25 as "Enter [  ] (...) and [    ] (...), or Esc to Cancel": the words
// up to ", or " are given. Takes one character at column 10 in the given
// mode, then up to three digits at numberColumn, both in colour 10. False
// when either field was left with Esc.
bool AskCharAndNumber(App& app, std::string_view words, std::string_view charMode, int numberColumn,
                      std::string& character, std::string& number);

}  // namespace vortan
