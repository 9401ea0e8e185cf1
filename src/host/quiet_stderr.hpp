#pragma once

namespace vortan {

// While it lives, what libraries write to the standard error goes nowhere,
// unless VORTAN_DEBUG is set: the window and sound libraries report their
// own set-up there, which is no message for the user.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace vortan
