#include "host/printer_sink.hpp"

#include <algorithm>

namespace vortan {

namespace {

int FaultNumber(PrinterFault fault) {
  switch (fault) {
    case PrinterFault::kOutOfPaper:
      return kPaperOut;
    case PrinterFault::kOffline:
      return kDriveNotReady;
    case PrinterFault::kTimedOut:
      return kDeviceTimeout;
    default:
      return kDeviceFault;
  }
}

}  // namespace

int PrinterSink::PortChar(unsigned char byte) {
  try {
    Write(std::string_view(reinterpret_cast<const char*>(&byte), 1));
  } catch (const MachineError& error) {
    return PortStatusForError(error.number);
  }
  return ReadyStatus();
}

int PortStatusForError(int number) {
  switch (number) {
    case kPaperOut:
      return kPortTimeout | kPortIoError | kPortPaperOut | kPortSelected;
    case kDriveNotReady:
      return kPortTimeout | kPortIoError;
    case kDeviceTimeout:
      return kPortTimeout | kPortSelected;
    default:
      return kPortTimeout | kPortIoError | kPortSelected;
  }
}

void MemoryPrinter::Write(std::string_view bytes) {
  std::size_t take = bytes.size();
  if (fault_ != PrinterFault::kNone) take = std::min(take, bytesBeforeFault_);
  bytes_.append(bytes.substr(0, take));
  if (fault_ == PrinterFault::kNone) return;
  bytesBeforeFault_ -= take;
  if (take < bytes.size()) throw MachineError{FaultNumber(fault_)};
}

void MemoryPrinter::InjectFault(PrinterFault fault, std::size_t afterBytes) {
  fault_ = fault;
  bytesBeforeFault_ = afterBytes;
}

}  // namespace vortan
