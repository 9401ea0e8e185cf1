#include "host/errno_map.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/machine.hpp"

namespace vortan {
namespace {

TEST(ErrnoMapTest, GivesTheStandardNumberForEachContext) {
  struct Case {
    int err;
    ErrnoContext context;
    int number;
  };
  using C = ErrnoContext;
  const Case cases[] = {
      {ENOENT, C::kFile, kFileNotFound},       {ENOENT, C::kFolder, kPathNotFound},
      {ENOTDIR, C::kFile, kPathNotFound},      {ENOSPC, C::kFile, kDiscFull},
      {EDQUOT, C::kFile, kDiscFull},           {EROFS, C::kFile, kPermissionDenied},
      {EACCES, C::kFolder, kPermissionDenied}, {EPERM, C::kFile, kPermissionDenied},
      {EISDIR, C::kFile, kPermissionDenied},   {ENAMETOOLONG, C::kFile, kBadFileName},
      {EINVAL, C::kFile, kBadFileName},        {ENXIO, C::kFile, kDeviceUnavailable},
      {ENODEV, C::kFile, kDeviceUnavailable},  {EEXIST, C::kFile, kFileAlreadyExists},
      {EXDEV, C::kFile, kRenameAcrossDisks},   {EIO, C::kFile, kDeviceIoError},
      {EBADF, C::kFile, kDeviceIoError},       {ENOENT, C::kPrinter, kDriveNotReady},
      {EACCES, C::kPrinter, kDriveNotReady},   {ENXIO, C::kPrinter, kDriveNotReady},
      {EPIPE, C::kPrinter, kDriveNotReady},    {EAGAIN, C::kPrinter, kDeviceTimeout},
      {ENOSPC, C::kPrinter, kDeviceFault},     {EIO, C::kPrinter, kDeviceFault},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrnoToError(c.err, c.context), c.number) << "errno " << c.err;
  }
}

}  // namespace
}  // namespace vortan
