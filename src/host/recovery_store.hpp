#pragma once

#include <mutex>
#include <string>

#include "core/recovery.hpp"
#include "host/background_writer.hpp"

namespace vortan {

// Recovery copies as files in a folder of the user's state, one copy per
// folder the program was started in, named from that folder's full path:
// NAME-1.KD or NAME-2.KD (the design, written first) and NAME.txt (the rest,
// written last, naming the design it goes with and its check sum), each
// whole through a work file, so that a copy is there whole or not at all.
// Copies set aside go to set-aside/ with their date and a number.
class FileRecoveryStore : public RecoveryStore {
 public:
  // folder "" keeps and offers nothing; writes false offers and sets aside
  // but never writes a copy (a headless run).
  FileRecoveryStore(std::string folder, std::string startFolder, bool writes);

  std::optional<RecoveryCopy> Kept() override;
  std::string SetAside(bool damaged) override;
  void Keep(const RecoveryCopy& copy) override;
  void KeepNow(const RecoveryCopy& copy) override;
  void Remove() override;
  // Returns once every copy handed over is written or removed.
  void Flush() { writer_.Drain(); }

  // The file name every copy of this folder starts with.
  std::string Stem() const;

 private:
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // True once written.
  bool Write(const RecoveryCopy& copy);
  void RemoveFiles();
  // One line on standard error for a failure, not one for every try.
  void Report(bool failed);

  std::string folder_;
  std::string start_;
  bool writes_;
  std::mutex reportMutex_;
  bool failing_ = false;
  BackgroundWriter writer_;  // last: ends, with its last job, before the rest
};

}  // namespace vortan
