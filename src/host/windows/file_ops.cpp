#include <windows.h>

#include <cstring>
#include <vector>

#include "core/machine.hpp"
#include "host/host_file_ops.hpp"
#include "host/windows/error_map.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

void RemoveHostFile(const std::string& path) {
  if (!DeleteFileW(WidePath(path).c_str())) ThrowLastError();
}

namespace {

// FileRenameInfoEx of Windows 10 1709, which mingw's header names only for
// a version number no Windows has.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// Renames over a file that others have open (they read on in the old one),
// as a POSIX rename does; false where Windows cannot (before Windows 10,
// FAT discs), with the reason in GetLastError.
bool ReplaceOpenFile(const std::wstring& from, const std::wstring& to) {
  HANDLE file =
      CreateFileW(from.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::size_t nameBytes = to.size() * sizeof(wchar_t);
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  const DWORD flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
  // The flags share their place with the older ReplaceIfExists.
  std::memcpy(buffer.data(), &flags, sizeof flags);
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(nameBytes);
  std::memcpy(info->FileName, to.data(), nameBytes);
  const bool renamed =
      SetFileInformationByHandle(file, kFileRenameInfoEx, info, static_cast<DWORD>(buffer.size())) != 0;
  const DWORD error = GetLastError();
  CloseHandle(file);
  SetLastError(error);
  return renamed;
}

}  // namespace

void MoveHostFile(const std::string& from, const std::string& to, bool replace) {
  // Write-through: the call returns when the new name is on the disc.
  const std::wstring source = WidePath(from);
  const std::wstring target = WidePath(to);
  if (replace && ReplaceOpenFile(source, target)) return;
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExW(source.c_str(), target.c_str(), flags)) ThrowLastError();
}

bool LinkHostFile(const std::string& from, const std::string& to) {
  if (CreateHardLinkW(WidePath(to).c_str(), WidePath(from).c_str(), nullptr)) return true;
  const DWORD error = GetLastError();
  if (error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED || error == ERROR_TOO_MANY_LINKS ||
      error == ERROR_ACCESS_DENIED) {
    return false;
  }
  throw MachineError{WindowsError(error)};
}

void SyncHostFolder(const std::string& folder) {
  // Renames are written through (MoveHostFile); Windows has no folder of
  // its own to flush, only the folder's presence to check.
  const DWORD attributes = GetFileAttributesW(WidePath(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) ThrowLastError(ErrnoContext::kFolder);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) throw MachineError{kPathNotFound};
}

bool IsAbsoluteHostPath(const std::string& path) {
  if (path.empty()) return false;
  return path.front() == '/' || path.front() == '\\' || (path.size() > 1 && path[1] == ':');
}

std::size_t LastFolderSeparator(const std::string& path) {
  return path.find_last_of("/\\");
}

}  // namespace vortan
