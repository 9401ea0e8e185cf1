#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/channel_file.hpp"

namespace vortan {

// The system's part of the channel file (host/channel_file.cpp): a file
// descriptor of the C library. Every failure throws MachineError with the
// standard number.

// Opens the file for the mode; with createNew, a new file for output that
// must not exist yet, never through a link. Only regular files are read:
// anything else is "not found", a folder is refused, and no open waits.
int OpenChannelHandle(const std::string& path, ChannelMode mode, bool createNew);
// Reads at most size bytes into buffer; 0 at the end of the file.
std::size_t ReadChannelHandle(int fd, char* buffer, std::size_t size);
void WriteChannelHandle(int fd, std::string_view bytes);
void SyncChannelHandle(int fd);
// Releases the descriptor; with report, what closing it reports is thrown.
void CloseChannelHandle(int fd, bool report);

}  // namespace vortan
