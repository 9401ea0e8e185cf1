#include "frame/otherview.hpp"

namespace vortan {

bool OtherviewKey(App& /*app*/, const std::string& /*key*/) { return false; }

void PollMouseInOtherview(App& /*app*/) {}

void RunFromOtherview(App& app, CommandFn command) { command(app); }

}  // namespace vortan
