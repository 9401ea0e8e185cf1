#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/machine.hpp"
#include "host/channel_file.hpp"
#include "host/clock_text.hpp"
#include "host/dos_names.hpp"
#include "host/host_settings.hpp"
#include "host/printer_sink.hpp"
#include "host/program_launch.hpp"
#include "host/state_folder.hpp"

namespace vortan {

// What a test replaces: the clock and the two ways of starting a program.
// An empty member means the real one.
struct MachineHooks {
  WallClock now;
  Launcher replaceProcess;  // RunProgram; the real one never returns
  Launcher runAndWait;      // ShellCommand
};

// The machine services on the host's own files, printer and clock, on every system. Every channel number is
// channel 1; opening it while a file is open is error 55, as DOS BASIC has it.
class HostMachine : public Machine {
 public:
  HostMachine(HostSettings settings, PrinterSink& printer, std::string commandTail = "",
              MachineHooks hooks = {});

  void OpenInput(const std::string& name, int channel) override;
  void OpenOutput(const std::string& name, int channel) override;
  void OpenBinary(const std::string& name, int channel) override;
  void OpenNewOutput(const std::string& name, int channel) override;
  void CloseFile(int channel) override;
  std::string ReadLine(int channel, std::size_t limit) override;
  std::string ReadChars(int count, int channel) override;
  std::string ReadBytes(int channel, int count) override;
  bool AtEnd(int channel) override;
  std::string ReadUpTo(int channel, std::size_t limit) override;
  void WriteText(int channel, const std::string& text) override;
  void WriteLine(int channel, const std::string& text) override;
  void SyncFile(int channel) override;
  void SyncFolderOf(const std::string& name) override;

  std::string FindFirst(const std::string& pattern) override;
  std::string FindNext() override;
  void DeleteFile(const std::string& name) override;
  void RenameFile(const std::string& oldName, const std::string& newName) override;
  void ReplaceFile(const std::string& oldName, const std::string& newName) override;
  void LinkFile(const std::string& name, const std::string& newName) override;

  Outcome WriteOutputs(const std::vector<OutputFile>& files) override;

  void PrinterText(const std::string& text) override;
  void PrinterLine(const std::string& text) override;
  int PrinterPortChar(int code) override;
  // Also tells a terminal the program was started from where the printout went.
  void PrinterJobEnd() override;
  std::vector<std::string> PrintedTo() override;
  void PrinterCard(const std::vector<std::vector<bool>>& motif, const std::string& designName) override {
    printer_.AttachCard(motif, designName);
  }
  std::string PrintNote() override { return printer_.JobNote(); }

  float Clock() override;
  std::string TimeText() override;
  std::string FormatNow(const std::string& pattern) override;
  std::string CommandTail() override;
  std::string HostFolderOf(const std::string& name) override;
  std::string DesignToOpen() override { return designToOpen_; }
  void SetDesignToOpen(std::string name) { designToOpen_ = std::move(name); }
  void RunProgram(const std::string& commandLine) override;
  void ShellCommand(const std::string& command) override;
  std::string ReadStateFile(const std::string& name) override { return ReadStateText(name); }
  void WriteStateFile(const std::string& name, const std::string& text) override {
    WriteStateText(name, text);
  }

 private:
  void Open(const std::string& name, ChannelMode mode);
  // The open file, which must be readable or, with writing, writable.
  ChannelFile& Channel(bool writing);
  // The host path of a program named as DOS would run it: the name itself,
  // else with .COM, .EXE or .BAT; empty when there is none.
  std::string FindProgram(const std::string& word);

  DosNames names_;
  PrinterSink& printer_;
  std::string commandTail_;
  std::string designToOpen_;
  MachineHooks hooks_;
  std::unique_ptr<ChannelFile> file_;
  std::vector<std::string> found_;
  std::size_t nextFound_ = 0;
};

// The words after the program's name, joined by blanks.
std::string CommandTailOf(int argc, const char* const* argv);

}  // namespace vortan
