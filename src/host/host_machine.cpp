#include "host/host_machine.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "core/window_title.hpp"
#include "host/host_file_ops.hpp"
#include "host/process_env.hpp"
#include "host/program_launch.hpp"
#include "host/shown_place.hpp"
#include "host/whole_files.hpp"

namespace vortan {

HostMachine::HostMachine(HostSettings settings, PrinterSink& printer, std::string commandTail,
                         MachineHooks hooks)
    : names_(std::move(settings)),
      printer_(printer),
      commandTail_(std::move(commandTail)),
      hooks_(std::move(hooks)) {
  if (!hooks_.now) hooks_.now = [] { return std::chrono::system_clock::now(); };
  if (!hooks_.replaceProcess) hooks_.replaceProcess = ExecProgram;
  if (!hooks_.runAndWait) hooks_.runAndWait = RunAndWait;
}

void HostMachine::Open(const std::string& name, ChannelMode mode) {
  if (file_) throw MachineError{kFileAlreadyOpen};
  const DosNames::Use use = mode == ChannelMode::kOutput ? DosNames::Use::kWrite : DosNames::Use::kFile;
  file_ = ChannelFile::Open(names_.Resolve(name, use).Path(), mode);
}

void HostMachine::OpenInput(const std::string& name, int) {
  Open(name, ChannelMode::kInput);
}
void HostMachine::OpenOutput(const std::string& name, int) {
  Open(name, ChannelMode::kOutput);
}
void HostMachine::OpenBinary(const std::string& name, int) {
  Open(name, ChannelMode::kBinary);
}
void HostMachine::OpenNewOutput(const std::string& name, int) {
  if (file_) throw MachineError{kFileAlreadyOpen};
  file_ = ChannelFile::Create(names_.Resolve(name, DosNames::Use::kWrite).Path());
}

void HostMachine::CloseFile(int) {
  if (!file_) return;
  std::unique_ptr<ChannelFile> file = std::move(file_);
  file->Close();
}

ChannelFile& HostMachine::Channel(bool writing) {
  if (!file_) throw MachineError{kBadFileNumber};
  if ((file_->mode() == ChannelMode::kOutput) != writing) throw MachineError{kBadFileMode};
  return *file_;
}

std::string HostMachine::ReadLine(int, std::size_t limit) {
  return Channel(false).ReadLine(limit);
}
std::string HostMachine::ReadChars(int count, int) {
  return Channel(false).ReadCount(count);
}
std::string HostMachine::ReadBytes(int, int count) {
  return Channel(false).ReadCount(count);
}
std::string HostMachine::ReadUpTo(int, std::size_t limit) {
  return Channel(false).ReadUpTo(limit);
}
bool HostMachine::AtEnd(int) {
  return Channel(false).AtEnd();
}
void HostMachine::WriteText(int, const std::string& text) {
  Channel(true).Write(text);
}
void HostMachine::WriteLine(int, const std::string& text) {
  Channel(true).Write(text + "\r\n");
}
void HostMachine::SyncFile(int) {
  Channel(true).Sync();
}

void HostMachine::SyncFolderOf(const std::string& name) {
  SyncHostFolder(names_.Resolve(name).folder);
}

std::string HostMachine::FindFirst(const std::string& pattern) {
  HostName search = names_.Resolve(pattern, DosNames::Use::kPattern);
  found_.clear();
  nextFound_ = 0;
  for (const std::string& entry : ListFolder(search.folder)) {
    std::string upper = UpperAscii(entry);
    if (DosWildcardMatch(search.name, upper) && IsHostFile(search.folder + "/" + entry)) {
      found_.push_back(upper);
    }
  }
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  return FindNext();
}

std::string HostMachine::FindNext() {
  return nextFound_ < found_.size() ? found_[nextFound_++] : "";
}

void HostMachine::DeleteFile(const std::string& name) {
  RemoveHostFile(names_.Resolve(name, DosNames::Use::kWrite).Path());
}

void HostMachine::RenameFile(const std::string& oldName, const std::string& newName) {
  std::string from = names_.Resolve(oldName, DosNames::Use::kWrite).Path();
  std::string to = names_.Resolve(newName, DosNames::Use::kWrite).Path();
  if (!HostEntryExists(from)) throw MachineError{kFileNotFound};
  // DOS never renames over another file.
  if (HostEntryExists(to)) throw MachineError{kFileAlreadyExists};
  MoveHostFile(from, to, false);
}

void HostMachine::ReplaceFile(const std::string& oldName, const std::string& newName) {
  std::string from = names_.Resolve(oldName, DosNames::Use::kWrite).Path();
  std::string to = names_.Resolve(newName, DosNames::Use::kWrite).Path();
  if (!HostEntryExists(from)) throw MachineError{kFileNotFound};
  MoveHostFile(from, to, true);
}

void HostMachine::LinkFile(const std::string& name, const std::string& newName) {
  std::string from = names_.Resolve(name).Path();
  std::string to = names_.Resolve(newName, DosNames::Use::kWrite).Path();
  // Discs without hard links (FAT, some network shares) get a copy.
  if (!LinkHostFile(from, to)) CopyHostFile(from, to);
}

Outcome HostMachine::WriteOutputs(const std::vector<OutputFile>& files) {
  return WriteFilesWhole(files);
}

void HostMachine::PrinterText(const std::string& text) {
  printer_.Write(text);
}
void HostMachine::PrinterLine(const std::string& text) {
  printer_.Write(text + "\r\n");
}
int HostMachine::PrinterPortChar(int code) {
  return printer_.PortChar(static_cast<unsigned char>(code));
}
void HostMachine::PrinterJobEnd() {
  printer_.EndJob();
  if (names_.settings().openPrintouts.value_or(false)) {
    for (const std::string& chart : printer_.JobViewable()) {
      try {
        OpenInViewer(chart);
      } catch (const MachineError&) {
        // The printout is there all the same, and the title says where.
      }
    }
  }
  const std::vector<std::string> places = PrintedTo();
  if (places.empty() || !OutputIsTerminal()) return;
  std::cout << PrintedToNotice(places) << std::endl;
  if (const std::string note = printer_.JobNote(); !note.empty()) std::cout << note << std::endl;
}

std::vector<std::string> HostMachine::PrintedTo() {
  std::vector<std::string> places = printer_.JobPlaces();
  for (std::string& place : places) place = ShownPlace(place, names_.settings().homeFolder);
  return places;
}

float HostMachine::Clock() {
  return SecondsSinceMidnight(hooks_.now());
}
std::string HostMachine::TimeText() {
  return TimeOfDayText(hooks_.now());
}
std::string HostMachine::FormatNow(const std::string& pattern) {
  return DateText(pattern, hooks_.now());
}
std::string HostMachine::CommandTail() {
  return commandTail_;
}
std::string HostMachine::HostFolderOf(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(names_.Resolve(name).folder, ec);
  if (ec) throw MachineError{kPathNotFound};
  return (folder / "").string();
}

std::string HostMachine::FindProgram(const std::string& word) {
  HostName program = names_.Resolve(word);
  if (IsHostFile(program.Path())) return program.Path();
  if (program.name.find('.') != std::string::npos) return "";
  for (const char* extension : {".COM", ".EXE", ".BAT"}) {
    HostName candidate = names_.Resolve(word + extension);
    if (IsHostFile(candidate.Path())) return candidate.Path();
  }
  return "";
}

void HostMachine::RunProgram(const std::string& commandLine) {
  std::vector<std::string> words = SplitOnBlanks(commandLine);
  if (words.empty()) throw MachineError{kBadFileName};
  std::string program = FindProgram(words[0]);
  if (program.empty()) throw MachineError{kFileNotFound};
  words.erase(words.begin());
  hooks_.replaceProcess(program, words);
}

void HostMachine::ShellCommand(const std::string& command) {
  std::vector<std::string> words = SplitOnBlanks(command);
  if (words.empty()) throw MachineError{kBadFileName};
  std::string program = FindProgram(words[0]);
  // Not in the folders of the DOS names: a host command found on PATH,
  // which is spelt in small letters.
  if (program.empty()) {
    if (words[0].find_first_of("\\/:") != std::string::npos) throw MachineError{kFileNotFound};
    program = words[0];
    std::transform(program.begin(), program.end(), program.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  }
  words.erase(words.begin());
  hooks_.runAndWait(program, words);
}

std::string CommandTailOf(int argc, const char* const* argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

}  // namespace vortan
