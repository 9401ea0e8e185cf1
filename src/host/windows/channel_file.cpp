#include "host/channel_file.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/machine.hpp"
#include "host/channel_handle.hpp"
#include "host/windows/error_map.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

namespace {

// Others may read, write, rename and delete the file while it is open, as on
// Linux: a design can be replaced while something else has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  HANDLE handle = HandleOf(fd);
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return static_cast<int>(GetLastError());
    if (written == 0) return ERROR_DISK_FULL;
    bytes.remove_prefix(written);
  }
  return 0;
}

int OpenChannelHandle(const std::string& path, ChannelMode mode, bool createNew) {
  const bool writing = mode == ChannelMode::kOutput;
  const DWORD disposition = createNew ? CREATE_NEW : writing ? CREATE_ALWAYS : OPEN_EXISTING;
  // Never through a link: a new file is a new file where the name says.
  const DWORD attributes = FILE_ATTRIBUTE_NORMAL | (createNew ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  HANDLE handle = CreateFileW(WidePath(path).c_str(), writing ? GENERIC_WRITE : GENERIC_READ, kShareAll,
                              nullptr, disposition, attributes, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError();
  // A console, a pipe or a port under a file's name (CON, COM1) would hang a
  // reader or feed it without end; it is not a file to read.
  if (!writing && GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    throw MachineError{kFileNotFound};
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), writing ? _O_WRONLY : _O_RDONLY);
  if (fd < 0) {
    CloseHandle(handle);
    throw MachineError{kDeviceIoError};
  }
  return fd;
}

std::size_t ReadChannelHandle(int fd, char* buffer, std::size_t size) {
  DWORD got = 0;
  if (!ReadFile(HandleOf(fd), buffer, static_cast<DWORD>(size), &got, nullptr)) {
    if (GetLastError() != ERROR_HANDLE_EOF) ThrowLastError();
    got = 0;
  }
  return got;
}

void WriteChannelHandle(int fd, std::string_view bytes) {
  if (int err = WriteAll(fd, bytes); err != 0) throw MachineError{WindowsError(static_cast<DWORD>(err))};
}

void SyncChannelHandle(int fd) {
  // A console or the NUL device has nothing to flush.
  HANDLE handle = HandleOf(fd);
  if (GetFileType(handle) == FILE_TYPE_DISK && !FlushFileBuffers(handle)) ThrowLastError();
}

void CloseChannelHandle(int fd, bool report) {
  if (_close(fd) != 0 && report) throw MachineError{kDeviceIoError};
}

void CopyHostFile(const std::string& from, const std::string& to) {
  const std::wstring target = WidePath(to);
  if (!CopyFileExW(WidePath(from).c_str(), target.c_str(), nullptr, nullptr, nullptr,
                   COPY_FILE_FAIL_IF_EXISTS)) {
    ThrowLastError();
  }
  // The copy is on the disc before anything relies on it.
  HANDLE copy = CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool synced = copy != INVALID_HANDLE_VALUE && FlushFileBuffers(copy);
  const DWORD error = GetLastError();
  if (copy != INVALID_HANDLE_VALUE) CloseHandle(copy);
  if (synced) return;
  DeleteFileW(target.c_str());
  throw MachineError{WindowsError(error)};
}

}  // namespace vortan
