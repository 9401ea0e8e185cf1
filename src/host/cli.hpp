#pragma once

#include <string>
#include <vector>

namespace vortan {

struct CliOptions {
  bool headless = false;
  bool typeAhead = false;
  std::vector<std::string> keys;
  std::string screenshot, textDump, colourDump;
  std::vector<std::string> tail;
  // --render-print IN OUT [--dpi N] [--paper letter|a4]
  std::string renderInput, renderOutput;
  int dpi = 300;
  std::string paper = "letter";
};

extern const char* const kUsage;

// Options come first; the first word that is not one starts the command tail.
bool ParseCli(const std::vector<std::string>& args, CliOptions& options, std::string& error);
// The command tail as the program reads it: the words joined by blanks.
std::string JoinTail(const std::vector<std::string>& words);

}  // namespace vortan
