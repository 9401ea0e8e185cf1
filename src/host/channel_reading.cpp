// The buffered reading of the channel file, the same on every system: only
// Fill, which reads from the file, is the system's.
#include <algorithm>

#include "core/machine.hpp"
#include "host/channel_file.hpp"

namespace vortan {

std::string ChannelFile::ReadLine(std::size_t limit) {
  if (!Fill()) throw MachineError{kInputPastEnd};
  std::string line;
  while (Fill()) {
    char c = buffer_[pos_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (Fill() && buffer_[pos_] == '\n') ++pos_;
      break;
    }
    if (line.size() <= limit) line += c;
  }
  return line;
}

std::string ChannelFile::ReadCount(int count) {
  if (count < 0) throw MachineError{kIllegalFunctionCall};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count));
  while (bytes.size() < static_cast<std::size_t>(count)) {
    if (!Fill()) throw MachineError{kInputPastEnd};
    std::size_t take = std::min(end_ - pos_, static_cast<std::size_t>(count) - bytes.size());
    bytes.append(buffer_.data() + pos_, take);
    pos_ += take;
  }
  return bytes;
}

std::string ChannelFile::ReadUpTo(std::size_t limit) {
  std::string bytes;
  while (bytes.size() < limit && Fill()) {
    const std::size_t take = std::min(end_ - pos_, limit - bytes.size());
    bytes.append(buffer_.data() + pos_, take);
    pos_ += take;
  }
  return bytes;
}

bool ChannelFile::AtEnd() {
  return !Fill();
}

}  // namespace vortan
