#include "autos/auto_file.hpp"

namespace vortan {

std::string StripBlanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = line.find_last_not_of(' ');
  return std::string(line.substr(first, last - first + 1));
}

// Each search goes on where the removed comment began, so "(a(b)c)" leaves
// "c)": parentheses are not counted.
std::string RemoveComments(std::string_view line) {
  std::string text(line);
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = text.find('(', from);
    if (open == std::string::npos) return text;
    const std::size_t close = text.find(')', open + 1);
    if (close == std::string::npos) {
      text.erase(open);
      return text;
    }
    text.erase(open, close - open + 1);
    from = open;
  }
}

}  // namespace vortan
