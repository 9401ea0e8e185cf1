// Where a finished printout goes on Linux: a new file.
#include "host/job_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/error_numbers.hpp"
#include "core/machine.hpp"
#include "host/errno_map.hpp"
#include "host/posix/fd_output.hpp"

namespace vortan {

namespace {

constexpr int kFileTimeoutMs = 10000;

[[noreturn]] void ThrowPrinterErrno(int err) {
  throw MachineError{ErrnoToError(err, ErrnoContext::kPrinter)};
}

}  // namespace

bool WriteNewFile(const std::string& path, const std::function<bool(const ByteSink&)>& produce) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) return false;
  if (fd < 0) ThrowPrinterErrno(errno);
  int err = 0;
  const bool produced = produce([&](std::string_view bytes) {
    err = WriteAllWithin(fd, bytes, kFileTimeoutMs);
    return err == 0;
  });
  if (close(fd) != 0 && err == 0) err = errno;
  if (produced && err == 0) return true;
  unlink(path.c_str());
  if (err != 0) ThrowPrinterErrno(err);
  throw MachineError{kDeviceFault};
}

}  // namespace vortan
