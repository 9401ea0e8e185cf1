/*
 * Reads small state files whole, makes their folders and holds lock files. ReadOwnFile tells a
 * missing file from one it refuses, and leaves the bytes empty in both cases. A FileLock comes
 * from Take, owns its open handle, and gives up lock and handle together in Release, which the
 * destructor also calls.
 */
#include "host/state_files.hpp"

#include <windows.h>

#include <filesystem>
#include <vector>

#include "host/windows/wide_text.hpp"

namespace vortan {

OwnFileRead ReadOwnFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // A folder does not open without backup semantics; a link opens as itself.
  HANDLE in = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (in == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OwnFileRead::kMissing
                                                                          : OwnFileRead::kRefused;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  LARGE_INTEGER size{};
  // Directories, links and non-disk handles are refused, and the size is checked against the limit
  // before memory is reserved for it.
  bool ok = GetFileInformationByHandle(in, &info) &&
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
            GetFileType(in) == FILE_TYPE_DISK && GetFileSizeEx(in, &size) && size.QuadPart >= 0 &&
            static_cast<std::uint64_t>(size.QuadPart) <= limit;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t at = 0;
    while (ok && at < bytes.size()) {
      DWORD read = 0;
      ok = ReadFile(in, bytes.data() + at, static_cast<DWORD>(bytes.size() - at), &read, nullptr) && read > 0;
      at += read;
    }
    // One more byte is asked for: if it arrives, the file is longer than the size measured, and
    // the read is refused.
    char extra = 0;
    DWORD more = 0;
    ok = ok && ReadFile(in, &extra, 1, &more, nullptr) && more == 0;
  }
  CloseHandle(in);
  if (!ok) bytes.clear();
  return ok ? OwnFileRead::kRead : OwnFileRead::kRefused;
}

// The folders under %LOCALAPPDATA% are the user's own already.
bool MakePrivateFolders(const std::string& folder) {
  if (folder.empty()) return false;
  const std::filesystem::path path(Wide(folder));
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Judged by the folder being there, since create_directories also returns false when it already
  // existed.
  return std::filesystem::is_directory(path, ec);
}

std::uint64_t ThisProcessNumber() {
  return GetCurrentProcessId();
}

std::unique_ptr<FileLock> FileLock::Take(const std::string& path) {
  HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION info{};
  // The zeroed offset with a length of one locks the first byte, which may lie past the end of an
  // empty file. Release must unlock the same range.
  OVERLAPPED at{};
  // Fails at once when another handle holds the lock, so Take returns null instead of waiting.
  if (!GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
      !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    CloseHandle(file);
    return nullptr;
  }
  return std::unique_ptr<FileLock>(new FileLock(path, reinterpret_cast<std::intptr_t>(file)));
}

void FileLock::Release() {
  // Zero marks a lock already released, so the destructor does nothing after an earlier Release.
  if (handle_ == 0) return;
  HANDLE file = reinterpret_cast<HANDLE>(handle_);
  OVERLAPPED at{};
  UnlockFileEx(file, 0, 1, 0, &at);
  CloseHandle(file);
  handle_ = 0;
}

// Removed while open, the file goes when the lock does.
void FileLock::RemoveAndRelease() {
  // Deleting by path works while the handle is open because Take shares delete access.
  if (handle_ != 0) DeleteFileW(WidePath(path_).c_str());
  Release();
}

FileLock::~FileLock() {
  Release();
}

}  // namespace vortan
