/*
 * Turns Windows error codes into the machine's error numbers, which are thrown inside
 * MachineError. WindowsError takes the code with the context of the failed call: a printer has a
 * table of its own, while the remaining contexts share one switch. A code that a table does not
 * list still gives a number, kDeviceFault for a printer and kDeviceIoError otherwise.
 */
#include "host/windows/error_map.hpp"

#include <windows.h>

#include "core/machine.hpp"

namespace vortan {

namespace {

int PrinterError(unsigned long code) {
  switch (code) {
    case ERROR_SEM_TIMEOUT:
    case WAIT_TIMEOUT:
      return kDeviceTimeout;
    case ERROR_OUT_OF_PAPER:
      return kPaperOut;
    // The destination is not there or will not take output: the printer is
    // as good as switched off.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_PRINTER_NAME:
    case ERROR_NOT_READY:
    case ERROR_BAD_NETPATH:
    case ERROR_BROKEN_PIPE:
      return kDriveNotReady;
    default:
      return kDeviceFault;
  }
}

}  // namespace

int WindowsError(unsigned long code, ErrnoContext context) {
  // The same code means different things here: ERROR_ACCESS_DENIED is kDriveNotReady for a printer
  // but kPermissionDenied for a file.
  if (context == ErrnoContext::kPrinter) return PrinterError(code);
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      // When a folder was asked for, its own missing name is a missing path.
      return context == ErrnoContext::kFolder ? kPathNotFound : kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
      return kPathNotFound;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return kDiscFull;
    // A file another program holds without sharing reads as write-protected,
    // as a folder where a file is wanted does.
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return kPermissionDenied;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_PARAMETER:
      return kBadFileName;
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
      return kDeviceUnavailable;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
      return kFileAlreadyExists;
    case ERROR_NOT_SAME_DEVICE:
      return kRenameAcrossDisks;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return kOutOfMemory;
    case ERROR_NOT_READY:
      return kDriveNotReady;
    case ERROR_WRONG_DISK:
      return kWrongMedia;
    default:
      return kDeviceIoError;
  }
}

void ThrowLastError(ErrnoContext context) {
  // Reads the thread's last error, so call it before any cleanup that may change that value.
  throw MachineError{WindowsError(GetLastError(), context)};
}

}  // namespace vortan
