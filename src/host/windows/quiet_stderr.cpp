#include "host/quiet_stderr.hpp"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

namespace vortan {

// What the libraries write while setting up goes to NUL, so that it never
// shows as a message to the user (a program started from Explorer shows
// what reaches its standard error in a box at its end).
QuietStderr::QuietStderr() {
  if (std::getenv("VORTAN_DEBUG") != nullptr) return;
  const int nowhere = _open("NUL", _O_WRONLY);
  if (nowhere < 0) return;
  std::fflush(stderr);
  saved_ = _dup(2);
  if (saved_ >= 0) _dup2(nowhere, 2);
  _close(nowhere);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  _dup2(saved_, 2);
  _close(saved_);
}

}  // namespace vortan
