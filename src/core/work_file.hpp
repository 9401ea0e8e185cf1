#pragma once

#include <string>

#include "core/machine.hpp"

namespace vortan {

// A file written through its work file, so that its name holds the complete
// old contents or the complete new ones at every moment, whatever fails.
struct WorkFile {
  std::string target;  // the file's own name
  std::string work;    // written first, renamed over the target when complete
  std::string backup;  // keeps the replaced file
};

// Removes a stale work file and creates it afresh on channel 1.
void OpenWorkFile(Machine& m, const WorkFile& f);
// Once the work file is written: syncs and closes it, keeps the old target
// as the backup when replacing, renames it into place and syncs the folder.
void CommitWorkFile(Machine& m, const WorkFile& f, bool replacing);
// After a failure: closes the channel and removes the partial work file.
void DiscardWorkFile(Machine& m, const WorkFile& f);

}  // namespace vortan
