// Programs and printers as Windows has them: CreateProcessW without a
// shell, and the spooler.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/job_printers.hpp"
#include "host/machine_fixture.hpp"
#include "host/program_launch.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

TEST(WindowsPrograms, WordsWithBlanksAndAnyLettersArriveWhole) {
  testing::TempFolder root;
  const std::string folder = root.file("Stricken mit \xC3\xA4");
  std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())));
  root.write("page.prn", "ABC\r\n\x0C");
  const std::string pdf = folder + "/page \xC3\xA4.pdf";
  // The program itself renders a printout: it sees its two names as given.
  RunAndWait(VORTAN_BINARY, {"--render-print", root.file("page.prn"), pdf});
  const std::filesystem::path written(std::u8string(pdf.begin(), pdf.end()));
  ASSERT_TRUE(std::filesystem::exists(written));
  EXPECT_GT(std::filesystem::file_size(written), 100u);
}

TEST(WindowsPrograms, AProgramThatIsNotThereIsNotFound) {
  testing::TempFolder root;
  EXPECT_EQ(RaisedError([&] { RunAndWait(root.file("NOSUCH.EXE"), {}); }), kFileNotFound);
}

TEST(WindowsPrinter, APrinterTheSpoolerDoesNotKnowIsADeviceFault) {
  QueuePrinter printer("No Such Printer Anywhere");
  printer.Write("\x1b@ABC\r\n");
  EXPECT_EQ(RaisedError([&] { printer.EndJob(); }), kDeviceFault);
}

}  // namespace
}  // namespace vortan
