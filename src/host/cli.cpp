#include "host/cli.hpp"

#include <fstream>
#include <iterator>

#include "core/keys.hpp"
#include "printer/page_output.hpp"

namespace vortan {

const char* const kUsage =
    "usage: vortan [--headless [--keys TEXT] [--keys-file FILE] [--type-ahead]\n"
    "              [--screenshot FILE.png] [--text-dump FILE] [--colour-dump FILE]] [WORDS...]\n"
    "       vortan --render-print IN OUT.pdf|OUT.png [--dpi N] [--paper letter|a4]\n";

bool ParseCli(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  std::size_t i = 0;
  bool printOptions = false;
  auto value = [&](const std::string& name, std::string& out) {
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) break;
    std::string v;
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--type-ahead") {
      options.typeAhead = true;
    } else if (a == "--keys" || a == "--keys-file") {
      if (!value(a, v)) return false;
      if (a == "--keys-file") {
        std::ifstream in(v, std::ios::binary);
        if (!in) {
          error = "cannot read the key file " + v;
          return false;
        }
        v.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The line end an editor puts after the last line is not a key.
        if (!v.empty() && v.back() == '\n') v.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
      }
      if (!ParseKeyScript(v, options.keys, error)) return false;
    } else if (a == "--screenshot") {
      if (!value(a, options.screenshot)) return false;
    } else if (a == "--text-dump") {
      if (!value(a, options.textDump)) return false;
    } else if (a == "--colour-dump") {
      if (!value(a, options.colourDump)) return false;
    } else if (a == "--render-print") {
      if (!value(a, options.renderInput) || !value(a, options.renderOutput)) return false;
      if (!PageFormatOf(options.renderOutput)) {
        error = "--render-print writes a .pdf or a .png file";
        return false;
      }
    } else if (a == "--dpi") {
      if (!value(a, v)) return false;
      const bool digits =
          !v.empty() && v.size() <= 5 && v.find_first_not_of("0123456789") == std::string::npos;
      options.dpi = digits ? std::stoi(v) : 0;
      if (options.dpi < kMinDpi || options.dpi > kMaxDpi) {
        error = "--dpi takes " + std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi);
        return false;
      }
      printOptions = true;
    } else if (a == "--paper") {
      if (!value(a, options.paper)) return false;
      if (options.paper != "letter" && options.paper != "a4") {
        error = "--paper takes letter or a4";
        return false;
      }
      printOptions = true;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  options.tail.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  const bool dumps = !options.screenshot.empty() || !options.textDump.empty() || !options.colourDump.empty();
  if (!options.headless && (dumps || !options.keys.empty() || options.typeAhead)) {
    error = "--keys, --type-ahead and the dumps go with --headless";
    return false;
  }
  const bool rendering = !options.renderOutput.empty();
  if (printOptions && !rendering) {
    error = "--dpi and --paper go with --render-print";
    return false;
  }
  if (rendering && (options.headless || !options.tail.empty())) {
    error = "--render-print takes no other options or words";
    return false;
  }
  return true;
}

std::string JoinTail(const std::vector<std::string>& words) {
  std::string tail;
  for (const std::string& w : words) {
    if (!tail.empty()) tail.push_back(' ');
    tail += w;
  }
  return tail;
}

}  // namespace vortan
