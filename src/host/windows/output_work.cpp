/*
 * Writes an output by way of a work file: WriteWorkFile fills and flushes it, then PutWorkInPlace
 * moves it over the target, so the target's name is not touched while the contents are being
 * produced. Failures of these steps come back as false.
 */
#include "host/output_work.hpp"

#include <windows.h>

#include <algorithm>

#include "core/error_numbers.hpp"
#include "host/host_file_ops.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

void PrepareOutputWrites() {}

// Windows links are rare in a knitter's folders; a name is written as it is.
std::string OutputTarget(const std::string& path) {
  return path;
}

bool WriteWorkFile(const std::string& work, const std::string& /*target*/, const OutputFile& file) {
  // CREATE_NEW refuses a work name that already exists, so nothing there is overwritten.
  HANDLE out = CreateFileW(WidePath(work).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  bool ok = file.produce([out](std::string_view bytes) {
    while (!bytes.empty()) {
      DWORD written = 0;
      // Pieces of at most 1 MiB keep the length within a DWORD; 2.5 MiB takes three writes if each
      // is complete.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
      if (!WriteFile(out, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  });
  ok = ok && FlushFileBuffers(out);
  // CloseHandle comes first so that the handle is closed even when ok is false.
  return CloseHandle(out) && ok;
}

void RemoveWorkFile(const std::string& work) {
  DeleteFileW(WidePath(work).c_str());
}

bool PutWorkInPlace(const std::string& work, const std::string& target) {
  try {
    MoveHostFile(work, target, true);
    return true;
  } catch (const MachineError&) {
    return false;
  }
}

bool SyncOutputFolder(const std::string& folder) {
  try {
    SyncHostFolder(folder);
    return true;
  } catch (const MachineError&) {
    return false;
  }
}

}  // namespace vortan
