#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"

namespace vortan {

// The largest auto buffer an auto file can ask for.
constexpr int kLargestAutoBuffer = 10240;

// The line without its leading and trailing blanks.
std::string StripBlanks(std::string_view line);
// Removes "(...)" comments: no nesting, and an open "(" runs to the end.
std::string RemoveComments(std::string_view line);

// One auto file being read: the auto whose lines are being collected.
struct AutoFileReader {
  App& app;
  int currentAuto = 0;
};

// Shows a fault of the file's content, then "Continuing ...".
void ReportAutoFileError(App& app, int code);
// Carries out a "!" line (comments already removed where they go).
void AutoFileCommand(AutoFileReader& reader, const std::string& line);

}  // namespace vortan
