#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vortan {

// Takes the bytes of an output file; false when they could not be written.
using ByteSink = std::function<bool(std::string_view bytes)>;

// A file a batch command writes, named as the host names its files, and
// what makes its bytes (false: they could not be made).
struct OutputFile {
  std::string path;
  std::function<bool(const ByteSink&)> produce;
};

// An output whose bytes are made already.
inline OutputFile OutputOf(std::string path, std::string bytes) {
  return {std::move(path), [b = std::move(bytes)](const ByteSink& out) { return out(b); }};
}

}  // namespace vortan
