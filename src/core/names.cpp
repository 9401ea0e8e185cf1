#include "core/names.hpp"

namespace vortan {

std::string TrimBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

std::string PadBlanks(std::string_view text, std::size_t length) {
  std::string padded(text.substr(0, length));
  padded.resize(length, ' ');
  return padded;
}

bool NamesDrive(std::string_view name) {
  return name.size() > 1 && name.find(':', 1) != std::string_view::npos;
}

std::string WithFolder(std::string_view prefix, std::string_view name) {
  if (NamesDrive(name)) return std::string(name);
  return std::string(prefix) + std::string(name);
}

}  // namespace vortan
