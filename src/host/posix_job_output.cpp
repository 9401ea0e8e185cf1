// Where a finished printout goes on a POSIX host: a new file of a series.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/errno_map.hpp"
#include "host/fd_output.hpp"
#include "host/job_printers.hpp"

namespace vortan {

namespace {

constexpr int kFileTimeoutMs = 10000;
// A series this long means something is wrong with the folder.
constexpr int kMaxSeries = 100000;

[[noreturn]] void ThrowPrinterErrno(int err) {
  throw MachineError{ErrnoToError(err, ErrnoContext::kPrinter)};
}

}  // namespace

std::string RenderingPrinter::WriteNextFile(const std::function<bool(const ByteSink&)>& produce) {
  std::string path;
  int fd = -1;
  // Creating the file exclusively claims the name, so nothing is overwritten.
  for (; fd < 0; ++next_) {
    if (next_ > kMaxSeries) throw MachineError{kDeviceFault};
    path = names_(next_);
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) ThrowPrinterErrno(errno);
  }
  int err = 0;
  const bool produced = produce([&](std::string_view bytes) {
    err = WriteAllWithin(fd, bytes, kFileTimeoutMs);
    return err == 0;
  });
  if (close(fd) != 0 && err == 0) err = errno;
  if (produced && err == 0) {
    written_.push_back(path);
    return path;
  }
  unlink(path.c_str());
  if (err != 0) ThrowPrinterErrno(err);
  throw MachineError{kDeviceFault};
}

}  // namespace vortan
