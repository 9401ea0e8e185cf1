// Where a finished printout goes on Windows: a new file of a series, or a
// printer of the spooler, which gets the bytes raw as a parallel port would.
#include "host/job_output.hpp"

#include <windows.h>
#include <winspool.h>

#include <vector>

#include "core/error_numbers.hpp"
#include "core/machine.hpp"
#include "host/windows/error_map.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

namespace {

struct PrinterHandle {
  HANDLE handle = nullptr;
  ~PrinterHandle() {
    if (handle != nullptr) ClosePrinter(handle);
  }
};

std::wstring DefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return L"";
  std::vector<wchar_t> name(size);
  if (!GetDefaultPrinterW(name.data(), &size)) return L"";
  return name.data();
}

// The whole job to the spooler as one document of raw data; false when the
// printer is not there or will not take it.
bool SpoolRaw(const std::wstring& printer, const std::string& job) {
  PrinterHandle open;
  if (printer.empty() || !OpenPrinterW(const_cast<wchar_t*>(printer.c_str()), &open.handle, nullptr)) {
    return false;
  }
  wchar_t documentName[] = L"VORTAN";
  wchar_t dataType[] = L"RAW";
  DOC_INFO_1W document{documentName, nullptr, dataType};
  if (StartDocPrinterW(open.handle, 1, reinterpret_cast<BYTE*>(&document)) == 0) return false;
  bool written = StartPagePrinter(open.handle) != 0;
  for (std::size_t at = 0; written && at < job.size();) {
    DWORD done = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(job.size() - at, 1u << 16));
    written = WritePrinter(open.handle, const_cast<char*>(job.data() + at), chunk, &done) != 0 && done > 0;
    at += done;
  }
  if (written) written = EndPagePrinter(open.handle) != 0;
  return EndDocPrinter(open.handle) != 0 && written;
}

}  // namespace

bool WriteNewFile(const std::string& name, const std::function<bool(const ByteSink&)>& produce) {
  const std::wstring path = WidePath(name);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) return false;
  if (file == INVALID_HANDLE_VALUE) ThrowLastError(ErrnoContext::kPrinter);
  DWORD error = 0;
  const bool produced = produce([&](std::string_view bytes) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      error = GetLastError();
    } else if (written != bytes.size()) {
      error = ERROR_DISK_FULL;
    }
    return error == 0;
  });
  if (!CloseHandle(file) && error == 0) error = GetLastError();
  if (produced && error == 0) return true;
  DeleteFileW(path.c_str());
  if (error != 0) throw MachineError{WindowsError(error, ErrnoContext::kPrinter)};
  throw MachineError{kDeviceFault};
}

// Windows starts no program for the spooler, and the spooler takes the job at once.
void SpoolJob(const std::string& queue, const std::string& /*program*/, int /*timeoutMs*/,
              const std::string& job) {
  const std::wstring printer = queue.empty() ? DefaultPrinter() : Wide(queue);
  if (!SpoolRaw(printer, job)) throw MachineError{kDeviceFault};
}

}  // namespace vortan
