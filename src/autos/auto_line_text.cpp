#include "autos/auto_file.hpp"

namespace vortan {

std::string StripBlanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = line.find_last_not_of(' ');
  return std::string(line.substr(first, last - first + 1));
}

// The search goes on where a removed comment began, that is just after its
// ")", so "(a(b)c)" leaves "c)": parentheses are not counted. One pass, so
// a long line of comments costs no more than its length.
std::string RemoveComments(std::string_view line) {
  std::string text;
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = line.find('(', from);
    if (open == std::string_view::npos) return text.append(line.substr(from));
    text.append(line.substr(from, open - from));
    const std::size_t close = line.find(')', open + 1);
    if (close == std::string_view::npos) return text;
    from = close + 1;
  }
}

}  // namespace vortan
