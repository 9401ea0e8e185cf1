#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vortan {

enum class ChannelMode { kInput, kOutput, kBinary };

// The one open file of the file channel. Writes go straight to the file so
// that a full disc is reported by the write that hit it; reads are
// buffered. Every failure throws MachineError.
class ChannelFile {
 public:
  // Only regular files are read: anything else is "not found", a folder is
  // refused as DOS refuses it, and no open waits for a pipe or device.
  static std::unique_ptr<ChannelFile> Open(const std::string& path, ChannelMode mode);
  // A new file for output that must not exist yet, never through a link.
  static std::unique_ptr<ChannelFile> Create(const std::string& path);
  ~ChannelFile();
  ChannelFile(const ChannelFile&) = delete;
  ChannelFile& operator=(const ChannelFile&) = delete;

  ChannelMode mode() const { return mode_; }
  // The next line without its end (CR LF, LF or a lone CR); 62 at the end.
  // Of a line longer than limit, limit + 1 characters; the rest is skipped.
  std::string ReadLine(std::size_t limit);
  // Exactly count bytes; 62 when fewer are left (those are used up).
  std::string ReadCount(int count);
  bool AtEnd();
  // The rest of the file, but at most limit bytes.
  std::string ReadUpTo(std::size_t limit);
  void Write(std::string_view bytes);
  void Sync();
  // Releases the file; reports what closing it reports.
  void Close();

 private:
  ChannelFile(int fd, ChannelMode mode) : fd_(fd), mode_(mode), buffer_(4096) {}
  // False at the end of the file.
  bool Fill();

  int fd_;
  ChannelMode mode_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// Writes all of bytes to fd; returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes);

// Copies the regular file from to a new file to, synced to the disc; a
// failed copy leaves no file to. Throws MachineError.
void CopyHostFile(const std::string& from, const std::string& to);

}  // namespace vortan
