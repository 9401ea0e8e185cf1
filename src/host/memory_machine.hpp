#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "core/machine.hpp"
#include "host/printer_sink.hpp"

namespace vortan {

// One file held in memory, readable on channel 1; nothing else is there.
// Printer bytes go to the sink when there is one.
class MemoryMachine : public Machine {
 public:
  MemoryMachine(std::string name, std::string bytes, PrinterSink* printer = nullptr)
      : name_(std::move(name)), bytes_(std::move(bytes)), printer_(printer) {}

  void OpenInput(const std::string& name, int) override { Open(name); }
  void OpenOutput(const std::string&, int) override { throw MachineError{kPermissionDenied}; }
  void OpenBinary(const std::string& name, int) override { Open(name); }
  void CloseFile(int) override { open_ = false; }
  std::string ReadLine(int) override {
    Need();
    if (pos_ >= bytes_.size()) throw MachineError{kInputPastEnd};
    std::size_t end = bytes_.find('\n', pos_);
    if (end == std::string::npos) end = bytes_.size();
    std::string line = bytes_.substr(pos_, end - pos_);
    pos_ = std::min(end + 1, bytes_.size());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  std::string ReadChars(int count, int) override { return Take(count); }
  std::string ReadBytes(int, int count) override { return Take(count); }
  std::string ReadUpTo(int, std::size_t limit) override {
    Need();
    std::string bytes = bytes_.substr(pos_, limit);
    pos_ += bytes.size();
    return bytes;
  }
  bool AtEnd(int) override {
    Need();
    return pos_ >= bytes_.size();
  }
  void WriteText(int, const std::string&) override { throw MachineError{kBadFileMode}; }
  void WriteLine(int, const std::string&) override { throw MachineError{kBadFileMode}; }
  void SyncFile(int) override {}
  void SyncFolderOf(const std::string&) override {}
  std::string FindFirst(const std::string& pattern) override { return pattern == name_ ? name_ : ""; }
  std::string FindNext() override { return ""; }
  void DeleteFile(const std::string&) override { throw MachineError{kPermissionDenied}; }
  void RenameFile(const std::string&, const std::string&) override { throw MachineError{kPermissionDenied}; }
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
  void Open(const std::string& name) {
    if (open_) throw MachineError{kFileAlreadyOpen};
    if (name != name_) throw MachineError{kFileNotFound};
    open_ = true;
    pos_ = 0;
  }
  void Need() const {
    if (!open_) throw MachineError{kBadFileNumber};
  }
  // Exactly count bytes; at the end of the file what was left is used up.
  std::string Take(int count) {
    Need();
    if (count < 0) throw MachineError{kIllegalFunctionCall};
    const std::size_t n = static_cast<std::size_t>(count);
    if (bytes_.size() - pos_ < n) {
      pos_ = bytes_.size();
      throw MachineError{kInputPastEnd};
    }
    std::string taken = bytes_.substr(pos_, n);
    pos_ += n;
    return taken;
  }

  std::string name_;
  std::string bytes_;
  std::size_t pos_ = 0;
  bool open_ = false;
  PrinterSink* printer_;
};

}  // namespace vortan
