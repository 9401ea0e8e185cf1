#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace vortan::testing {

struct RunResult {
  int status;
  std::string output;
};

// Runs a command line of the test's own fixed words in a folder, capturing
// what it prints.
inline RunResult RunIn(const std::string& folder, const std::string& line) {
  const std::string command = "cd '" + folder + "' && " + line + " 2>&1";
  RunResult r{0, ""};
  FILE* p = popen(command.c_str(), "r");
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), p) != nullptr) r.output += buf.data();
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Runs the program binary with the given environment and arguments.
inline RunResult RunVortan(const std::string& folder, const std::string& env, const std::string& args) {
  return RunIn(folder, env + " '" VORTAN_BINARY "' " + args);
}

}  // namespace vortan::testing
