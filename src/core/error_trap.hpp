#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// An open error trap: each risky step that fails leaves its number in
// errorCode and the code goes on with the next step, testing errorCode.
// Failures inside a callee without a trap of its own abandon the callee and
// land in the step that called it.
class ErrorTrap {
 public:
  explicit ErrorTrap(ProgramState& state) : state_(state) { state_.errorCode = 0; }
  template <class F>
  bool step(F&& f) {
    try {
      f();
      return true;
    } catch (const MachineError& e) {
      state_.errorCode = e.number;
      return false;
    }
  }
  bool failed() const { return state_.errorCode != 0; }

 private:
  ProgramState& state_;
};

// The work a failure is reported for; a few numbers read differently at
// start-up or when printing.
enum class Operation : char { kStartUp = 'I', kDisc = 'D', kPrinting = 'P' };

// Column and text of the message for a failure, as row 25 shows it.
struct ErrorMessage {
  int column;  // 0: printed where the cursor stands after a line end
  std::string text;
};
ErrorMessage MessageFor(const ProgramState& state, Operation operation);

// Shows the message for errorCode on row 25 and waits for a key.
void ReportError(App& app, Operation operation);

}  // namespace vortan
