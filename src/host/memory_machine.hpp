#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/machine.hpp"
#include "host/dos_names.hpp"
#include "host/printer_sink.hpp"

namespace vortan {

// Thrown instead of an operation to stand for the process being killed there.
struct Killed {};

// One folder of files held in memory, on channel 1, with a disc of a given
// size and an injectable fault for the fuzz targets; nothing outside it is
// there. Printer bytes go to the sink when there is one.
class MemoryMachine : public Machine {
 public:
  MemoryMachine() = default;
  MemoryMachine(const std::string& name, std::string bytes, PrinterSink* printer = nullptr)
      : printer_(printer) {
    files[UpperAscii(name)] = std::move(bytes);
  }

  // Names in capitals to contents.
  std::map<std::string, std::string> files;
  // Bytes all files may hold together; writes past it fail as a full disc.
  std::size_t discSize = static_cast<std::size_t>(-1);
  // The nth use of an operation ("write", "sync", "rename", "link", "open",
  // "delete") fails with number, or is killed when number is 0.
  struct Fault {
    std::string word;
    int nth = 0;
    int number = 0;
  } fault;
  // The fault has struck.
  bool Struck() const { return !fault.word.empty() && uses_ >= fault.nth; }

  void OpenInput(const std::string& name, int) override { Open(name, false); }
  void OpenOutput(const std::string& name, int) override {
    Use("open");
    const std::string n = Name(name);
    Open(n, true);
    files[n].clear();
  }
  void OpenBinary(const std::string& name, int) override { Open(name, false); }
  void OpenNewOutput(const std::string& name, int) override {
    Use("open");
    const std::string n = Name(name);
    if (files.count(n) != 0) throw MachineError{kFileAlreadyExists};
    files[n];
    Open(n, true);
  }
  void CloseFile(int) override { open_.clear(); }
  std::string ReadLine(int, std::size_t limit) override {
    const std::string& bytes = Reading();
    if (pos_ >= bytes.size()) throw MachineError{kInputPastEnd};
    std::size_t end = bytes.find('\n', pos_);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos_, end - pos_);
    pos_ = std::min(end + 1, bytes.size());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > limit) line.resize(limit + 1);
    return line;
  }
  std::string ReadChars(int count, int) override { return Take(count); }
  std::string ReadBytes(int, int count) override { return Take(count); }
  std::string ReadUpTo(int, std::size_t limit) override {
    const std::string& bytes = Reading();
    std::string taken = bytes.substr(std::min(pos_, bytes.size()), limit);
    pos_ += taken.size();
    return taken;
  }
  bool AtEnd(int) override { return pos_ >= Reading().size(); }
  void WriteText(int, const std::string& text) override { Write(text); }
  void WriteLine(int, const std::string& text) override { Write(text + "\r\n"); }
  void SyncFile(int) override {
    Writing();
    Use("sync");
  }
  void SyncFolderOf(const std::string&) override { Use("sync"); }
  std::string FindFirst(const std::string& pattern) override {
    found_.clear();
    next_ = 0;
    const std::string p = Name(pattern);
    for (const auto& entry : files) {
      if (DosWildcardMatch(p, entry.first)) found_.push_back(entry.first);
    }
    return FindNext();
  }
  std::string FindNext() override { return next_ < found_.size() ? found_[next_++] : ""; }
  void DeleteFile(const std::string& name) override {
    Use("delete");
    if (files.erase(Existing(name)) == 0) throw MachineError{kFileNotFound};
  }
  void RenameFile(const std::string& from, const std::string& to) override {
    Use("rename");
    const std::string a = Existing(from);
    const std::string b = Name(to);
    if (files.count(b) != 0) throw MachineError{kFileAlreadyExists};
    Move(a, b);
  }
  void ReplaceFile(const std::string& from, const std::string& to) override {
    Use("rename");
    Move(Existing(from), Name(to));
  }
  void LinkFile(const std::string& name, const std::string& newName) override {
    Use("link");
    const std::string a = Existing(name);
    const std::string b = Name(newName);
    if (files.count(b) != 0) throw MachineError{kFileAlreadyExists};
    files[b] = files[a];
  }
  void PrinterText(const std::string& text) override {
    if (printer_ != nullptr) printer_->Write(text);
  }
  void PrinterLine(const std::string& text) override { PrinterText(text + "\r\n"); }
  int PrinterPortChar(int code) override {
    return printer_ != nullptr ? printer_->PortChar(static_cast<unsigned char>(code)) : kPortReady;
  }
  void PrinterJobEnd() override {
    if (printer_ != nullptr) printer_->EndJob();
  }
  float Clock() override { return 0; }
  std::string TimeText() override { return "00:00:00"; }
  std::string FormatNow(const std::string&) override { return "01/01/00"; }
  std::string CommandTail() override { return ""; }
  void RunProgram(const std::string&) override { throw MachineError{kFileNotFound}; }
  void ShellCommand(const std::string&) override { throw MachineError{kFileNotFound}; }

 private:
  // The folder is drive C's; other drives and sub-folders are not there.
  static std::string Name(const std::string& dosName) {
    std::string n = UpperAscii(dosName);
    if (n.size() >= 2 && n[1] == ':') {
      if (n[0] != 'C') throw MachineError{kDeviceUnavailable};
      n.erase(0, 2);
    }
    if (n.find_first_of("\\/") != std::string::npos) throw MachineError{kPathNotFound};
    if (n.empty()) throw MachineError{kBadFileName};
    return n;
  }
  std::string Existing(const std::string& dosName) const {
    std::string n = Name(dosName);
    if (files.count(n) == 0) throw MachineError{kFileNotFound};
    return n;
  }
  void Use(const std::string& word) {
    if (fault.word != word || ++uses_ != fault.nth) return;
    if (fault.number == 0) throw Killed{};
    throw MachineError{fault.number};
  }
  void Open(const std::string& name, bool writing) {
    if (!open_.empty()) throw MachineError{kFileAlreadyOpen};
    open_ = writing ? Name(name) : Existing(name);
    writing_ = writing;
    pos_ = 0;
  }
  void Move(const std::string& from, const std::string& to) {
    std::string bytes = std::move(files[from]);
    files.erase(from);
    files[to] = std::move(bytes);
  }
  const std::string& Reading() const {
    if (open_.empty()) throw MachineError{kBadFileNumber};
    if (writing_) throw MachineError{kBadFileMode};
    auto it = files.find(open_);
    static const std::string kGone;
    return it == files.end() ? kGone : it->second;
  }
  std::string& Writing() {
    if (open_.empty()) throw MachineError{kBadFileNumber};
    if (!writing_) throw MachineError{kBadFileMode};
    return files[open_];
  }
  void Write(const std::string& text) {
    std::string& file = Writing();
    Use("write");
    std::size_t used = 0;
    for (const auto& entry : files) used += entry.second.size();
    const std::size_t room = discSize > used ? discSize - used : 0;
    file += text.substr(0, room);
    if (text.size() > room) throw MachineError{kDiscFull};
  }
  // Exactly count bytes; at the end of the file what was left is used up.
  std::string Take(int count) {
    const std::string& bytes = Reading();
    if (count < 0) throw MachineError{kIllegalFunctionCall};
    const std::size_t n = static_cast<std::size_t>(count);
    if (bytes.size() - pos_ < n) {
      pos_ = bytes.size();
      throw MachineError{kInputPastEnd};
    }
    std::string taken = bytes.substr(pos_, n);
    pos_ += n;
    return taken;
  }

  std::string open_;
  bool writing_ = false;
  std::size_t pos_ = 0;
  std::vector<std::string> found_;
  std::size_t next_ = 0;
  int uses_ = 0;
  PrinterSink* printer_ = nullptr;
};

}  // namespace vortan
