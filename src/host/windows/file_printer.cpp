// The printer as a device (LPT1, \\.\LPT1, a shared printer's \\HOST\NAME)
// or a file, on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "host/printer_sink.hpp"
#include "host/windows/error_map.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) _close(fd_);
}

void FilePrinter::Open() {
  // Devices are used as they are; only a plain file is created when missing.
  HANDLE handle = CreateFileW(WidePath(path_).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError(ErrnoContext::kPrinter);
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_APPEND);
  if (fd < 0) {
    CloseHandle(handle);
    throw MachineError{kDeviceFault};
  }
  fd_ = fd;
  // Windows tells nothing of a port's status lines.
  isPort_ = false;
}

void FilePrinter::CheckPortLines() {}

int FilePrinter::ReadyStatus() {
  return kPortReady;
}

void FilePrinter::Write(std::string_view bytes) {
  if (fd_ < 0) Open();
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      ThrowLastError(ErrnoContext::kPrinter);
    }
    if (written == 0) throw MachineError{kDeviceTimeout};
    bytes.remove_prefix(written);
  }
}

}  // namespace vortan
