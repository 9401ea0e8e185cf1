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

}  // namespace

std::string ShownPlace(const std::string& path, const std::string& homeFolder) {
  std::string shown = Separated(path);
  std::string home = Separated(homeFolder);
  while (home.size() > 1 && home.back() == kSeparator) home.pop_back();
  if (home.empty() || home == std::string(1, kSeparator)) return shown;
  if (shown.size() > home.size() + 1 && shown.compare(0, home.size(), home) == 0 &&
      shown[home.size()] == kSeparator)
    return shown.substr(home.size() + 1);
  return shown;
}

}  // namespace vortan
