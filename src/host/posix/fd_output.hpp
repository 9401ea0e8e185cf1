#pragma once

#include <signal.h>

#include <string_view>

namespace vortan {

// While it lives, a reader that went away fails a write with EPIPE instead
// of ending the program.
class SigpipeBlock {
 public:
  SigpipeBlock();
  ~SigpipeBlock();
  SigpipeBlock(const SigpipeBlock&) = delete;
  SigpipeBlock& operator=(const SigpipeBlock&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
};

// Writes all bytes to a descriptor, waiting for it at most timeoutMs in all
// when it is non-blocking. Returns 0, the errno of the failure, or ETIMEDOUT.
int WriteAllWithin(int fd, std::string_view bytes, int timeoutMs);

}  // namespace vortan
