#include "host/quiet_stderr.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "host/host_settings.hpp"

namespace vortan {

QuietStderr::QuietStderr() {
  if (HostSettingsFromProcess().debug) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  std::fflush(stderr);
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace vortan
