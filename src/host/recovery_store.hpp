#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/recovery.hpp"
#include "host/background_writer.hpp"
#include "host/state_files.hpp"

namespace vortan {

// Recovery copies as files in a folder of the user's state. Each running
// program keeps its own copy of the folder it was started in, named from
// that folder's full path and a part of its own (STEM~PROCESS-TIME-N):
// NAME-1.KD or NAME-2.KD (the design, written first) and NAME.txt (the rest,
// written last, naming the design it goes with and its check sum), each
// whole through a work file, so that a copy is there whole or not at all.
// NAME.lock, never replaced, is locked for as long as the program runs: a
// copy whose lock is free belongs to a program that has ended. Copies set
// aside go to set-aside/ with their date and a number.
class FileRecoveryStore : public RecoveryStore {
 public:
  // folder "" keeps and offers nothing; writes false offers and sets aside
  // but never writes a copy (a headless run).
  FileRecoveryStore(std::string folder, std::string startFolder, bool writes);
  // Lets the copy's lock go; the lock file goes too when no copy is left.
  ~FileRecoveryStore() override;

  std::optional<RecoveryCopy> Kept() override;
  std::string SetAside(bool damaged) override;
  void Take() override;
  void Keep(const RecoveryCopy& copy) override;
  void KeepNow(const RecoveryCopy& copy) override;
  void Remove() override;
  // Returns once every copy handed over is written or removed.
  void Flush() { writer_.Drain(); }

  // The file name every copy of this folder starts with.
  std::string Stem() const;
  // The name this program's own copy's files start with.
  std::string OwnName() const { return own_; }

 private:
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // The copies of this folder in the folder, newest first.
  std::vector<std::string> CopiesOfThisFolder() const;
  // Reads the copy held; false when it is damaged.
  enum class Found { kCopy, kNone, kDamaged };
  Found ReadHeld(RecoveryCopy& copy);
  void LetHeldGo();
  // True once written.
  bool Write(const RecoveryCopy& copy);
  void RemoveFiles(const std::string& name);
  // One line on standard error for a failure, not one for every try.
  void Report(bool failed);

  std::string folder_;
  std::string start_;
  bool writes_;
  std::string own_;                    // this program's copy
  std::unique_ptr<FileLock> ownLock_;  // taken before its first write
  std::vector<std::string> waiting_;   // copies not yet looked at
  bool listed_ = false;
  std::string held_;  // the copy Kept returned
  std::unique_ptr<FileLock> heldLock_;
  std::mutex reportMutex_;
  bool failing_ = false;
  BackgroundWriter writer_;  // last: ends, with its last job, before the rest
};

}  // namespace vortan
