#include "host/shown_place.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

// A path as the system writes it.
std::string Native(std::string path) {
#ifdef _WIN32
  for (char& c : path) c = c == '/' ? '\\' : c;
#endif
  return path;
}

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
    EXPECT_EQ(ShownPlace(c.path, c.home),
              std::string(c.shown).starts_with("lp:") ? c.shown : Native(c.shown));
  }
#ifdef _WIN32
  EXPECT_EQ(ShownPlace("C:/Users/Ann/Documents\\VORTAN/x.pdf", "c:\\users\\ann"), "Documents\\VORTAN\\x.pdf");
#endif
}

}  // namespace
}  // namespace vortan
