// The output file names, apart from the drawing, so that a run that draws
// no page needs no drawing library.
#include "printer/page_output.hpp"

namespace vortan {

std::optional<PageFormat> PageFormatOf(const std::string& path) {
  const std::size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return std::nullopt;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (extension == "pdf") return PageFormat::kPdf;
  if (extension == "png") return PageFormat::kPng;
  return std::nullopt;
}

std::string SeriesPath(const std::string& path, int n) {
  if (n <= 1) return path;
  const std::size_t dot = path.find_last_of("./");
  const std::size_t at = (dot == std::string::npos || path[dot] != '.') ? path.size() : dot;
  return path.substr(0, at) + "-" + std::to_string(n) + path.substr(at);
}

}  // namespace vortan
