#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/error_numbers.hpp"
#include "core/output_files.hpp"
#include "core/result.hpp"

namespace vortan {

// Bits of the status byte PrinterPortChar returns, laid out as a PC's BIOS
// reports its printer port. The character was taken when kPortTimeout is
// clear.
constexpr int kPortTimeout = 0x01;
constexpr int kPortIoError = 0x08;
constexpr int kPortSelected = 0x10;
constexpr int kPortPaperOut = 0x20;
constexpr int kPortNotBusy = 0x80;
constexpr int kPortReady = kPortNotBusy | kPortSelected;

// Files on one channel, file search, the printer, the clock and other
// programs. Every operation throws MachineError on failure. Names are DOS
// names ("A:\\DESIGNS\\ROSE.KD"); the host maps them to its file system.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual void OpenInput(const std::string& name, int channel) = 0;
  virtual void OpenOutput(const std::string& name, int channel) = 0;
  virtual void OpenBinary(const std::string& name, int channel) = 0;
  // Creates a work file for writing: the name must not exist yet, and a
  // link under it is never followed.
  virtual void OpenNewOutput(const std::string& name, int channel) = 0;
  virtual void CloseFile(int channel) = 0;
  // The next line; a line longer than limit comes back as its first
  // limit + 1 characters, so the caller can tell, and the rest is skipped.
  virtual std::string ReadLine(int channel, std::size_t limit) = 0;
  virtual std::string ReadChars(int count, int channel) = 0;
  virtual std::string ReadBytes(int channel, int count) = 0;
  virtual bool AtEnd(int channel) = 0;
  // What is left of the file, but at most limit bytes; "" at its end.
  virtual std::string ReadUpTo(int channel, std::size_t limit) {
    std::string bytes;
    while (bytes.size() < limit && !AtEnd(channel)) bytes += ReadBytes(channel, 1);
    return bytes;
  }
  virtual void WriteText(int channel, const std::string& text) = 0;
  virtual void WriteLine(int channel, const std::string& text) = 0;
  // Makes what was written on the channel durable before it is closed.
  virtual void SyncFile(int channel) = 0;
  // Makes renames and deletions in the folder of the named file durable.
  virtual void SyncFolderOf(const std::string& name) = 0;

  virtual std::string FindFirst(const std::string& pattern) = 0;
  virtual std::string FindNext() = 0;
  virtual void DeleteFile(const std::string& name) = 0;
  virtual void RenameFile(const std::string& oldName, const std::string& newName) = 0;
  // Renames over whatever has the new name, in one step: a reader sees the
  // old file or the new one, never neither. A link there is replaced itself.
  virtual void ReplaceFile(const std::string& oldName, const std::string& newName) = 0;
  // Gives a file's contents a second name that is not there yet, leaving the
  // file as it is: a hard link, or a copy where the disc refuses links.
  virtual void LinkFile(const std::string& name, const std::string& newName) = 0;

  virtual void PrinterText(const std::string& text) = 0;
  virtual void PrinterLine(const std::string& text) = 0;
  virtual int PrinterPortChar(int code) = 0;
  // Marks where one printout ends, so a sink that renders or spools knows its job.
  virtual void PrinterJobEnd() = 0;
  // Where the last printout went, as the user knows the places (from the
  // home folder, else whole), the chart's files first, then its card's;
  // empty when not told.
  virtual std::vector<std::string> PrintedTo() { return {}; }
  // The punch card chart of the printout, as its card punches it (rows from
  // row 1, stitches from the first, true for a hole), given before its end;
  // a sink that renders printouts draws the card beside it.
  virtual void PrinterCard(const std::vector<std::vector<bool>>&, const std::string& /*designName*/) {}
  // Why the last printout's punch card chart got no card beside it; "" when it did or needs none.
  virtual std::string PrintNote() { return ""; }

  virtual float Clock() = 0;
  virtual std::string TimeText() = 0;
  virtual std::string FormatNow(const std::string& pattern) = 0;
  virtual std::string CommandTail() = 0;
  // The real folder a name lies in, whole, with a separator at its end;
  // throws as opening it would when its folder is not there, and 53 where
  // the host has no folders of its own.
  virtual std::string HostFolderOf(const std::string&) { throw MachineError{kFileNotFound}; }
  // The design named when the program was started, to load at start; "" for none.
  virtual std::string DesignToOpen() { return ""; }
  // Ends this program and starts the named one in its place (never returns
  // on success).
  virtual void RunProgram(const std::string& commandLine) = 0;
  virtual void ShellCommand(const std::string& command) = 0;
  // Writes a batch command's outputs, each whole through a work file beside
  // it, every one or none, so that a failure leaves the files there as they
  // were. Fails with the name of the output that could not be written.
  virtual Outcome WriteOutputs(const std::vector<OutputFile>& files) {
    if (files.empty()) return Done{};
    return Failure{0, files.front().path};
  }
  // The text of a file installed beside the program (its manual); throws
  // 53 where the host has none.
  virtual std::string InstalledText(const std::string&) { throw MachineError{kFileNotFound}; }
  // Small texts the program keeps for itself between runs, in the user's
  // state folder, by a name relative to it ("knitting/ROSE.knit"); the
  // read throws 53 for a text not kept.
  virtual std::string ReadStateFile(const std::string&) { throw MachineError{kFileNotFound}; }
  virtual void WriteStateFile(const std::string&, const std::string&) {
    throw MachineError{kDeviceUnavailable};
  }
};

}  // namespace vortan
