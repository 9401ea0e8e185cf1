#pragma once

#include <string>
#include <vector>

#include "core/output_files.hpp"
#include "core/result.hpp"

namespace vortan {

// Writes host files whole: each through a work file beside it (NAME.vortan-work,
// created exclusively and synced), and only when every one is written are
// they renamed over their names and the folders synced. A failure removes
// the work files and leaves every file of those names exactly as it was.
// A name that is a link is written where the link leads, so that a user's
// design or printout kept as a link stays one; the program's own state
// files replace a link at their name instead. Fails with the name that could
// not be written.
enum class LinkAtName { kFollow, kReplace };
Outcome WriteFilesWhole(const std::vector<OutputFile>& files, LinkAtName links = LinkAtName::kFollow);

}  // namespace vortan
