#include "host/shown_place.hpp"

#include <algorithm>

namespace vortan {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string Separated(std::string path) {
  if (kSeparator != '/') std::replace(path.begin(), path.end(), '/', kSeparator);
  return path;
}

// Windows names folders in any case.
bool StartsWithFolder(const std::string& path, const std::string& folder) {
  if (path.size() <= folder.size() + 1 || path[folder.size()] != kSeparator) return false;
  for (std::size_t i = 0; i < folder.size(); ++i) {
    char a = path[i];
    char b = folder[i];
#ifdef _WIN32
    a = static_cast<char>(a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a);
    b = static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
#endif
    if (a != b) return false;
  }
  return true;
}

}  // namespace

std::string ShownPlace(const std::string& path, const std::string& homeFolder) {
  std::string shown = Separated(path);
  std::string home = Separated(homeFolder);
  while (home.size() > 1 && home.back() == kSeparator) home.pop_back();
  if (home.empty() || home == std::string(1, kSeparator)) return shown;
  if (shown.starts_with("lp:")) return path;
  return StartsWithFolder(shown, home) ? shown.substr(home.size() + 1) : shown;
}

}  // namespace vortan
