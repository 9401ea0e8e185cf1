#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vortan {

// Why some work could not be done: the error number the program reports it
// by, or a line of text for the terminal, or both.
struct Failure {
  int number = 0;
  std::string text;
};

// The value some work made, or the failure that kept it from being made.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}              // NOLINT: a value is a success
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT: so is a failure
  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const Failure& failure() const { return failure_; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

// Work that makes no value: done, or the failure.
struct Done {};
using Outcome = Result<Done>;

// The outcome of work that counts its failure by error number (0: done).
inline Outcome OutcomeOf(int number) {
  if (number == 0) return Done{};
  return Failure{number, ""};
}

// The error number a result failed with, 0 when it holds its value.
template <class T>
int FailureNumber(const Result<T>& r) {
  return r ? 0 : r.failure().number;
}

}  // namespace vortan
