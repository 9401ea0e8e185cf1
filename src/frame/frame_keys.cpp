#include "frame/frame_keys.hpp"

namespace vortan {

// Needle keys arrive with the editing commands.
bool FrameKey(App& /*app*/, const std::string& /*key*/) { return false; }

void PollMouseInFrame(App& /*app*/) {}

}  // namespace vortan
