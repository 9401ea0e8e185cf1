// The browser runs the program on one thread: a job runs at once, and the
// file system's sync carries its writes into IndexedDB.
#include "host/background_writer.hpp"

#include <utility>

namespace vortan {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter() {
  ending_ = true;
}

void BackgroundWriter::Post(std::function<void()> job) {
  running_ = true;
  job();
  running_ = false;
}

void BackgroundWriter::Drain() {}

void BackgroundWriter::Run() {}

}  // namespace vortan
