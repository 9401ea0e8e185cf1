#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vortan {

// Runs jobs on a thread of its own, one at a time, so that the caller never
// waits for the disc. A job handed over while another waits replaces it:
// only the newest state is worth writing. The thread starts with the first
// job: a run that hands over none (a headless one, a window's start) has no
// second thread, which would make the C library lock its streams.
class BackgroundWriter {
 public:
  BackgroundWriter();
  // Runs the job still waiting, then ends the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Post(std::function<void()> job);
  // Returns once no job waits or runs.
  void Drain();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> waiting_;
  bool running_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace vortan
