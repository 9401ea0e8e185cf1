// A second thread makes the C library lock its streams for every character,
// which costs the window's start most: nothing may start one before it is needed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "host/background_writer.hpp"
#include "host/end_signals.hpp"
#include "host/recovery_store.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

int Threads() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

bool WaitFor(const std::atomic<bool>& flag) {
  for (int i = 0; i < 2000 && !flag; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return flag;
}

// Runs the steps in a child of one thread (a fork keeps only the caller's)
// and returns the number of the first step that failed, 0 when none did.
int InChild(const std::function<int()>& steps) {
  const pid_t pid = fork();
  if (pid == 0) _exit(steps());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(StartThreads, TheRecoveryWriterStartsItsThreadWithTheFirstJob) {
  testing::TempFolder dir;
  EXPECT_EQ(InChild([&] {
              if (Threads() != 1) return 1;
              {
                FileRecoveryStore headless(dir.file("recovery"), dir.path(), false);
                headless.Kept();
                headless.Flush();
                if (Threads() != 1) return 2;
              }
              std::atomic<bool> ran{false};
              BackgroundWriter writer;
              if (Threads() != 1) return 3;
              writer.Post([&] { ran = true; });
              writer.Drain();
              if (!ran || Threads() != 2) return 4;
              return 0;
            }),
            0);
}

TEST(StartThreads, AnEndSignalBeforeTheWatchIsNoticedWhenItBegins) {
  EXPECT_EQ(InChild([] {
              std::atomic<bool> noticed{false};
              EndSignals signals([&] { noticed = true; });
              if (Threads() != 1) return 1;
              raise(SIGTERM);
              if (EndSignals::Arrived() != SIGTERM) return 2;
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              if (noticed) return 3;
              signals.Watch();
              signals.Watch();
              if (!WaitFor(noticed)) return 4;
              return Threads() <= 2 ? 0 : 5;
            }),
            0);
}

}  // namespace
}  // namespace vortan
