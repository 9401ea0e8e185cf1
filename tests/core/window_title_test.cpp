#include "core/window_title.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/title_bar.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(WindowTitle, NamesTheDesignMarksUnsavedChangesAndTakesTheViewsParts) {
  ProgramState s;
  EXPECT_EQ(WindowTitle(s), "UNTITLED - VORTAN");
  s.design.designName = "ROSE      ";
  s.design.designSaved = false;
  EXPECT_EQ(WindowTitle(s), "*ROSE - VORTAN");
  SetTitlePart(s, "recovered", " (recovered)");
  SetTitlePart(s, "knitting", ", row 37 of 150");
  EXPECT_EQ(WindowTitle(s), "*ROSE (recovered), row 37 of 150 - VORTAN");
  SetTitlePart(s, "recovered", " (copy)");
  EXPECT_EQ(WindowTitle(s), "*ROSE (copy), row 37 of 150 - VORTAN") << "a part keeps its place";
  SetTitlePart(s, "recovered", "");
  SetTitlePart(s, "unknown", "");
  s.design.designSaved = true;
  EXPECT_EQ(WindowTitle(s), "ROSE, row 37 of 150 - VORTAN");
  // The name is code page 437; the title bar's text is UTF-8.
  s.title.titleParts.clear();
  s.design.designName = "R\x94SE     ";
  EXPECT_EQ(WindowTitle(s), "R\xC3\xB6SE - VORTAN");
  EXPECT_EQ(PrintedToNotice({"VORTAN-002.pdf"}), "Printed to VORTAN-002.pdf");
  EXPECT_EQ(PrintedToNotice({"rose.png", "rose-2.png"}), "Printed to rose.png, rose-2.png");
}

TEST(TitleBar, ANoticeShowsUntilItsTimeThenTheTitle) {
  TitleBar bar;
  EXPECT_EQ(bar.Shown(0), "VORTAN");
  EXPECT_EQ(bar.NextChange(0), TitleBar::kNever);
  bar.SetTitle("ROSE - VORTAN");
  bar.ShowNotice("Printed to A.pdf - VORTAN", 14.0);
  EXPECT_EQ(bar.Shown(10), "Printed to A.pdf - VORTAN");
  EXPECT_EQ(bar.NextChange(10), 14.0);
  bar.SetTitle("*ROSE - VORTAN");
  EXPECT_EQ(bar.Shown(13.9), "Printed to A.pdf - VORTAN") << "a title set meanwhile waits";
  EXPECT_EQ(bar.Shown(14), "*ROSE - VORTAN");
  EXPECT_EQ(bar.NextChange(14), TitleBar::kNever);
}

// The title the window would show, through a paint, a Save and a printout.
TEST(WindowTitleSession, FollowsThePaintTheSaveAndThePrintout) {
  // The session's folder is in the home folder's "Documents".
  testing::TempFolder home;
  std::filesystem::create_directories(home.file("Documents/VORTAN"));
  Session::Options o;
  o.homeFolder = home.path();
  o.startFolder = home.file("Documents/VORTAN");
  Session s(o);
  s.start();
  s.run();
  EXPECT_EQ(s.host().Title(), "UNTITLED - VORTAN");
  s.type("5");
  s.run();
  EXPECT_EQ(s.host().Title(), "*UNTITLED - VORTAN");
  s.type("S\\BROSE\\R");
  s.run();
  EXPECT_EQ(s.host().Title(), "ROSE - VORTAN");
  s.printer().SetJobPlaces({home.file("Documents/VORTAN/VORTAN-002.pdf"), "/dev/usb/lp0"});
  s.markBlock(1, 100, 14, 100);
  s.type("PM");
  s.run();
  ASSERT_EQ(s.printer().jobEnds().size(), 1U);
#ifdef _WIN32
  EXPECT_EQ(s.host().Title(), "Printed to Documents\\VORTAN\\VORTAN-002.pdf, \\dev\\usb\\lp0 - VORTAN");
#else
  EXPECT_EQ(s.host().Title(), "Printed to Documents/VORTAN/VORTAN-002.pdf, /dev/usb/lp0 - VORTAN");
#endif
  s.host().Delay(kTitleNoticeSeconds);
  EXPECT_EQ(s.host().Title(), "ROSE - VORTAN");
}

}  // namespace
}  // namespace vortan
