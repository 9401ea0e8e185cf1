#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/errno_map.hpp"
#include "host/posix/fd_output.hpp"
#include "host/printer_sink.hpp"

#ifdef __linux__
#include <linux/lp.h>
#endif

namespace vortan {

namespace {

[[noreturn]] void ThrowPrinterErrno(int err) {
  throw MachineError{ErrnoToError(err, ErrnoContext::kPrinter)};
}

// The raw status lines of a parallel port, or -1 when fd is none.
int PortLines(int fd) {
#ifdef LPGETSTATUS
  int lines = 0;
  if (ioctl(fd, LPGETSTATUS, &lines) == 0) return lines;
#else
  (void)fd;
#endif
  return -1;
}

}  // namespace

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) close(fd_);
}

void FilePrinter::Open() {
  // Devices are used as they are; only a plain file is created when missing.
  bool device = path_.rfind("/dev/", 0) == 0;
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | (device ? 0 : O_CREAT);
  int fd = open(path_.c_str(), flags, 0666);
  if (fd < 0) ThrowPrinterErrno(errno);
  struct stat info {};
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    throw MachineError{kDriveNotReady};
  }
  fd_ = fd;
  isPort_ = S_ISCHR(info.st_mode) && PortLines(fd) >= 0;
}

void FilePrinter::CheckPortLines() {
#ifdef LPGETSTATUS
  int lines = PortLines(fd_);
  if (lines < 0) return;
  if (lines & LP_POUTPA) throw MachineError{kPaperOut};
  if (!(lines & LP_PSELECD) || !(lines & LP_PERRORP)) throw MachineError{kDriveNotReady};
#endif
}

int FilePrinter::ReadyStatus() {
  if (!isPort_) return kPortReady;
  int lines = PortLines(fd_);
  // The BIOS reports the port's lines with acknowledge and error inverted.
  return lines < 0 ? kPortReady : ((lines & 0xF8) ^ 0x48);
}

void FilePrinter::Write(std::string_view bytes) {
  if (fd_ < 0) Open();
  if (isPort_) CheckPortLines();
  const int err = WriteAllWithin(fd_, bytes, timeoutMs_);
  if (err == 0) return;
  if (err == ETIMEDOUT) throw MachineError{kDeviceTimeout};
  if (isPort_) CheckPortLines();
  ThrowPrinterErrno(err);
}

}  // namespace vortan
