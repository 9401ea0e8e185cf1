#include "core/work_file.hpp"

namespace vortan {

namespace {

// Also removes what a search does not show: a dangling link, a name of
// another case.
void RemoveIfPresent(Machine& m, const std::string& name) {
  try {
    m.DeleteFile(name);
  } catch (const MachineError& e) {
    if (e.number != kFileNotFound) throw;
  }
}

}  // namespace

void OpenWorkFile(Machine& m, const WorkFile& f) {
  RemoveIfPresent(m, f.work);
  m.OpenNewOutput(f.work, 1);
}

void CommitWorkFile(Machine& m, const WorkFile& f, bool replacing) {
  // The new contents reach the disc before any name changes.
  m.SyncFile(1);
  m.CloseFile(1);
  if (replacing) {
    RemoveIfPresent(m, f.backup);
    // The old file gains its backup name without losing its own.
    m.LinkFile(f.target, f.backup);
  }
  m.ReplaceFile(f.work, f.target);
  m.SyncFolderOf(f.target);
}

void DiscardWorkFile(Machine& m, const WorkFile& f) {
  // The failure being reported matters, not one of tidying up after it.
  try {
    m.CloseFile(1);
  } catch (const MachineError&) {
  }
  try {
    RemoveIfPresent(m, f.work);
  } catch (const MachineError&) {
  }
}

}  // namespace vortan
