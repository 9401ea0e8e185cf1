#include "host/errno_map.hpp"

#include <cerrno>

#include "core/machine.hpp"

namespace vortan {

namespace {

int PrinterError(int err) {
  switch (err) {
    case EAGAIN:
    case ETIMEDOUT:
      return kDeviceTimeout;
    // The destination is not there or will not take output: the printer is
    // as good as switched off.
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case ENXIO:
    case ENODEV:
    case EISDIR:
    case EPIPE:
      return kDriveNotReady;
    default:
      return kDeviceFault;
  }
}

}  // namespace

int ErrnoToError(int err, ErrnoContext context) {
  if (context == ErrnoContext::kPrinter) return PrinterError(err);
  switch (err) {
    case ENOENT:
      return context == ErrnoContext::kFolder ? kPathNotFound : kFileNotFound;
    case ENOTDIR:
    case ELOOP:
      return kPathNotFound;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return kDiscFull;
    // A folder where a file is wanted is refused as DOS refuses it: access
    // denied, which is the write-protected message.
    case EISDIR:
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EBUSY:
      return kPermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kBadFileName;
    case ENXIO:
    case ENODEV:
      return kDeviceUnavailable;
    case EEXIST:
    case ENOTEMPTY:
      return kFileAlreadyExists;
    case EXDEV:
      return kRenameAcrossDisks;
    case ENOMEM:
      return kOutOfMemory;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
      return kDriveNotReady;
#endif
#ifdef EMEDIUMTYPE
    case EMEDIUMTYPE:
      return kWrongMedia;
#endif
    default:
      return kDeviceIoError;
  }
}

}  // namespace vortan
