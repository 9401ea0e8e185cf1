#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/channel_file.hpp"
#include "host/dos_names.hpp"
#include "host/memory_machine.hpp"
#include "host/whole_files.hpp"

namespace vortan {

// The machine of a batch command: its one input read from the host's file as
// a stream under the name it is given (so that a large picture is never held
// whole), its outputs written whole to the host's files.
class BatchMachine : public MemoryMachine {
 public:
  // Throws MachineError when the file cannot be opened for reading.
  BatchMachine(const std::string& name, std::string path, PrinterSink* printer)
      : MemoryMachine(name, "", printer), name_(UpperAscii(name)), path_(std::move(path)) {
    ChannelFile::Open(path_, ChannelMode::kBinary)->Close();
  }

  Outcome WriteOutputs(const std::vector<OutputFile>& outputs) override { return WriteFilesWhole(outputs); }

  void OpenInput(const std::string& name, int channel) override {
    if (!Open(name, ChannelMode::kInput)) MemoryMachine::OpenInput(name, channel);
  }
  void OpenBinary(const std::string& name, int channel) override {
    if (!Open(name, ChannelMode::kBinary)) MemoryMachine::OpenBinary(name, channel);
  }
  void CloseFile(int channel) override {
    if (!input_) return MemoryMachine::CloseFile(channel);
    std::unique_ptr<ChannelFile> file = std::move(input_);
    file->Close();
  }
  std::string ReadLine(int channel, std::size_t limit) override {
    return input_ ? input_->ReadLine(limit) : MemoryMachine::ReadLine(channel, limit);
  }
  std::string ReadChars(int count, int channel) override {
    return input_ ? input_->ReadCount(count) : MemoryMachine::ReadChars(count, channel);
  }
  std::string ReadBytes(int channel, int count) override {
    return input_ ? input_->ReadCount(count) : MemoryMachine::ReadBytes(channel, count);
  }
  std::string ReadUpTo(int channel, std::size_t limit) override {
    return input_ ? input_->ReadUpTo(limit) : MemoryMachine::ReadUpTo(channel, limit);
  }
  bool AtEnd(int channel) override { return input_ ? input_->AtEnd() : MemoryMachine::AtEnd(channel); }

 private:
  // False for a name other than the input's.
  bool Open(const std::string& name, ChannelMode mode) {
    if (UpperAscii(name) != name_) return false;
    if (input_) throw MachineError{kFileAlreadyOpen};
    input_ = ChannelFile::Open(path_, mode);
    return true;
  }

  std::string name_;
  std::string path_;
  std::unique_ptr<ChannelFile> input_;
};

}  // namespace vortan
