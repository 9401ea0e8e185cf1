#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/machine.hpp"

namespace vortan {

// Where printer bytes go. Failures throw MachineError with the printer's
// error number: 27 paper out, 71 not ready, 24 time-out, 25 device fault.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Sends one byte and returns the port status (kPort* bits); a byte that
  // was not taken sets kPortTimeout instead of throwing.
  int PortChar(unsigned char byte);
  // One printout is complete; a sink that renders or spools finishes its job here.
  virtual void EndJob() {}
  // The host paths (or the print queue) the last printout went to.
  virtual std::vector<std::string> JobPlaces() const { return {}; }
  // The card of the open printout's punch card chart, and the design's name
  // for its heading (Machine::PrinterCard).
  virtual void AttachCard(const std::vector<std::vector<bool>>&, const std::string&) {}
  // Of JobPlaces, the chart itself that a viewer shows: the PDF, or the first PNG page.
  virtual std::vector<std::string> JobViewable() const { return {}; }
  // Why no card went beside the last printout's punch card chart; "" when one did or none was asked for.
  virtual std::string JobNote() const { return ""; }

 protected:
  // The status after a byte was taken.
  virtual int ReadyStatus() { return kPortReady; }
};

// The port status that goes with a printer error number.
int PortStatusForError(int number);

// A device or file, opened for appending on first use and kept open. A
// device that does not take a write within timeoutMs is a time-out; a
// parallel port's status lines tell paper out (27) from off line (71).
class FilePrinter : public PrinterSink {
 public:
  explicit FilePrinter(std::string path, int timeoutMs = 2000)
      : path_(std::move(path)), timeoutMs_(timeoutMs) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  void Write(std::string_view bytes) override;
  std::vector<std::string> JobPlaces() const override { return {path_}; }

 protected:
  int ReadyStatus() override;

 private:
  void Open();
  // Throws when the port's status lines say it cannot print.
  void CheckPortLines();

  std::string path_;
  int timeoutMs_;
  int fd_ = -1;
  bool isPort_ = false;
};

enum class PrinterFault { kNone, kOutOfPaper, kOffline, kTimedOut, kBroken };

// Printer output kept in memory for tests, with a fault that strikes after
// a given number of further bytes and stays until cleared.
class MemoryPrinter : public PrinterSink {
 public:
  void Write(std::string_view bytes) override;
  void InjectFault(PrinterFault fault, std::size_t afterBytes = 0);
  void EndJob() override { jobEnds_.push_back(bytes_.size()); }
  // What JobPlaces tells, for a test of where printouts are said to go.
  void SetJobPlaces(std::vector<std::string> places) { places_ = std::move(places); }
  std::vector<std::string> JobPlaces() const override { return places_; }
  const std::string& bytes() const { return bytes_; }
  // The byte count at each job's end, in order.
  const std::vector<std::size_t>& jobEnds() const { return jobEnds_; }
  void ClearBytes() {
    bytes_.clear();
    jobEnds_.clear();
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> jobEnds_;
  std::vector<std::string> places_;
  PrinterFault fault_ = PrinterFault::kNone;
  std::size_t bytesBeforeFault_ = 0;
};

}  // namespace vortan
