#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app.hpp"

namespace vortan {

// How long a notice stays in the title bar.
constexpr double kTitleNoticeSeconds = 4.0;

// The window's title: "ROSE - VORTAN", "*ROSE - VORTAN" while the design has
// unsaved changes, with the parts views add before " - VORTAN".
std::string WindowTitle(const ProgramState& s);

// A view's part of the title, under its own key; the text brings its own
// separator (" (recovered)", " - row 37 of 150"). An empty text takes the part off.
void SetTitlePart(ProgramState& s, std::string_view key, std::string text);
// The same, shown in the title bar at once.
void SetTitlePart(App& app, std::string_view key, std::string text);

// Hands the title to the window; the host shows it only when it changed.
void ShowWindowTitle(App& app);

// Shows "TEXT - VORTAN" in the title bar for a few seconds, then the title again.
void ShowTitleNotice(App& app, const std::string& text);

// Where a printout went, for the title bar: "Printed to A.pdf, B.pdf".
std::string PrintedToNotice(const std::vector<std::string>& places);

}  // namespace vortan
