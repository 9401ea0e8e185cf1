#include "support/svg_text.hpp"

namespace vortan::testing {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string> SvgElements(const std::string& svg, std::string_view tag) {
  const std::string open = "<" + std::string(tag);
  std::vector<std::string> elements;
  for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const std::size_t after = at + open.size();
    if (after < svg.size() && svg[after] != ' ' && svg[after] != '/' && svg[after] != '>') continue;
    const std::size_t end = svg.find('>', after);
    if (end == std::string::npos) break;
    elements.push_back(svg.substr(at, end + 1 - at));
  }
  return elements;
}

std::string SvgAttribute(const std::string& element, std::string_view name) {
  const std::string wanted = " " + std::string(name) + "=\"";
  const std::size_t at = element.find(wanted);
  if (at == std::string::npos) return "";
  const std::size_t from = at + wanted.size();
  const std::size_t end = element.find('"', from);
  return end == std::string::npos ? "" : element.substr(from, end - from);
}

std::vector<double> NumbersIn(const std::string& text) {
  std::vector<double> numbers;
  for (std::size_t i = 0; i < text.size();) {
    const bool negative = text[i] == '-' && i + 1 < text.size() && IsDigit(text[i + 1]);
    if (!negative && !IsDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = negative ? i + 1 : i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // A point belongs to the number only with a digit after it.
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
      ++end;
      while (end < text.size() && IsDigit(text[end])) ++end;
    }
    numbers.push_back(std::stod(text.substr(i, end - i)));
    i = end;
  }
  return numbers;
}

}  // namespace vortan::testing
