#include "host/cli_values.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/design_state.hpp"

namespace vortan {

namespace {

// A whole number of at most digits digits; -1 otherwise.
int Digits(const std::string& v, std::size_t digits) {
  if (v.empty() || v.size() > digits || v.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(v);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

ValueCheck WholeFrom(int lo, int hi) {
  return [lo, hi](const std::string& v) {
    const int n = Digits(v, 5);
    if (n >= lo && n <= hi) return std::string();
    return "takes " + std::to_string(lo) + " to " + std::to_string(hi);
  };
}

ValueCheck OneOf(const std::vector<std::string>& words, bool anyCase) {
  return [words, anyCase](const std::string& v) {
    for (const std::string& w : words) {
      if (v == w || (anyCase && Lower(v) == Lower(w))) return std::string();
    }
    return "takes " + ListText(words, "or");
  };
}

ValueCheck ColourListCheck() {
  return [](const std::string& v) {
    return ColourList(v) != 0 ? std::string()
                              : std::string("takes colours 0 to 15 with commas between, as 0,15");
  };
}

ValueCheck PairCheck(int lo, int hi, const std::string& words) {
  return [lo, hi, words](const std::string& v) {
    const std::size_t comma = v.find(',');
    const int first = comma == std::string::npos ? -1 : Digits(v.substr(0, comma), 5);
    const int second = comma == std::string::npos ? -1 : Digits(v.substr(comma + 1), 5);
    if (first >= lo && first <= hi && second >= lo && second <= hi) return std::string();
    return "takes " + words + ", each " + std::to_string(lo) + " to " + std::to_string(hi);
  };
}

ValueCheck RowRangeCheck() {
  return [](const std::string& v) {
    const std::size_t dash = v.find('-');
    const int first = dash == std::string::npos ? -1 : Digits(v.substr(0, dash), 3);
    const int last = dash == std::string::npos ? -1 : Digits(v.substr(dash + 1), 3);
    if (first >= 1 && first <= last && last <= kGridSize) return std::string();
    return "takes FIRST-LAST, rows 1 to " + std::to_string(kGridSize) + " with FIRST not above LAST";
  };
}

std::uint16_t ColourList(const std::string& v) {
  std::uint16_t colours = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = v.find(',', from);
    const int c = Digits(v.substr(from, comma == std::string::npos ? std::string::npos : comma - from), 2);
    if (c < 0 || c > 15) return 0;
    colours = static_cast<std::uint16_t>(colours | 1u << c);
    if (comma == std::string::npos) return colours;
    from = comma + 1;
  }
}

std::string ListText(const std::vector<std::string>& words, const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " " + last + " " : ", ";
    text += words[i];
  }
  return text;
}

std::string Needs(const std::string& values) {
  std::istringstream in(values);
  std::vector<std::string> words;
  // "DESIGN... OUT" needs a design and an output at least.
  for (std::string w; in >> w;) words.push_back(w.ends_with("...") ? w.substr(0, w.size() - 3) : w);
  return "needs " + ListText(words, "and");
}

bool EndsWithNoCase(const std::string& name, const std::string& end) {
  return name.size() >= end.size() && Lower(name.substr(name.size() - end.size())) == Lower(end);
}

}  // namespace vortan
