#include "core/window_title.hpp"

#include <string>

namespace vortan {

void ShowTitlePart(App& app, std::string_view part) {
  const std::string title = part.empty() ? std::string("VORTAN") : std::string(part) + " - VORTAN";
  app.console.Host().SetTitle(title);
}

}  // namespace vortan
