#include "host/shown_place.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(ShownPlace, FromTheHomeFolderElseWhole) {
  const struct {
    const char* path;
    const char* home;
    const char* shown;
  } cases[] = {
      {"/home/ann/Documents/VORTAN/VORTAN-001.pdf", "/home/ann", "Documents/VORTAN/VORTAN-001.pdf"},
      {"/home/ann/Documents/VORTAN/VORTAN-001.pdf", "/home/ann/", "Documents/VORTAN/VORTAN-001.pdf"},
      {"/home/anne/x.pdf", "/home/ann", "/home/anne/x.pdf"},
      {"/tmp/knit/VORTAN-001.pdf", "/home/ann", "/tmp/knit/VORTAN-001.pdf"},
      {"/home/ann/x.pdf", "", "/home/ann/x.pdf"},
      {"/home/ann/x.pdf", "/", "/home/ann/x.pdf"},
      {"/dev/usb/lp0", "/home/ann", "/dev/usb/lp0"},
      {"lp:EPSON", "/home/ann", "lp:EPSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ShownPlace(c.path, c.home), c.shown);
  }
}

}  // namespace
}  // namespace vortan
