// A finished printout to the print queue through lp, on Linux.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "core/error_numbers.hpp"
#include "core/machine.hpp"
#include "host/job_output.hpp"
#include "host/posix/fd_output.hpp"

extern char** environ;

namespace vortan {

namespace {

// Waits for the child to end, at most until the deadline; true when it
// ended with status 0.
bool ChildSucceeded(pid_t child, std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      throw MachineError{kDeviceTimeout};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

void SpoolJob(const std::string& queue, const std::string& program, int timeoutMs, const std::string& job) {
  std::vector<std::string> words = {program};
  if (!queue.empty()) words.insert(words.end(), {"-d", queue});
  words.insert(words.end(), {"-o", "raw"});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int feed[2];
  if (pipe2(feed, O_CLOEXEC) != 0) throw MachineError{kDeviceFault};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, feed[0], STDIN_FILENO);
  // lp tells the request id on its output; the program's screen is no place for it.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(feed[0]);
  if (spawned != 0) {
    close(feed[1]);
    throw MachineError{kDeviceFault};
  }
  fcntl(feed[1], F_SETFL, O_NONBLOCK);
  const int err = WriteAllWithin(feed[1], job, timeoutMs);
  close(feed[1]);
  const bool succeeded =
      ChildSucceeded(child, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs));
  if (err != 0 || !succeeded) throw MachineError{kDeviceFault};
}

}  // namespace vortan
