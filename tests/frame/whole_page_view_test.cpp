#include "frame/whole_page_view.hpp"

#include <gtest/gtest.h>

#include "core/mouse_driver.hpp"
#include "core/window_title.hpp"
#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::WholePage;

// What a view changes while it is open comes back as it was when it closes,
// with the mouse and without.
TEST(WholePageView, CloseGivesBackThePageTheCursorTheTitleAndTheMouse) {
  for (const bool withMouse : {true, false}) {
    SCOPED_TRACE(withMouse ? "with the mouse" : "without");
    Session s(withMouse ? testing::WithMouse() : Session::Options{});
    s.start();
    App& app = s.app();
    Console& con = s.console();
    BuildDesignFrame(app, 0);
    SetTitlePart(app, "recovered", " (recovered)");
    con.MoveTextCursor(7, 12);
    const auto page = WholePage(con, 0);

    WholePageView view(app, "test");
    con.FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 4);
    con.MoveTextCursor(25, 1);
    con.SetTextColour(10);
    view.SetTitle(" - row 1 of 2");
    EXPECT_EQ(s.host().Title(), "UNTITLED (recovered) - row 1 of 2 - VORTAN");
    int held = -1;
    EXPECT_EQ(view.TakeMouse(held), withMouse);
    if (withMouse) {
      // The whole screen is the mouse's: a corner far outside the frame reads as it is.
      EXPECT_EQ(held, 0);
      s.host().QueueMouse({1, kScreenWidth - 1, kScreenHeight - 1});
      int x = 0;
      int y = 0;
      EXPECT_EQ(MouseRead(app, x, y), 1);
      EXPECT_EQ(x, kScreenWidth - 1);
      EXPECT_EQ(y, kScreenHeight - 1);
    }
    view.Close();

    testing::ExpectSamePixels(WholePage(con, 0), page, "page");
    EXPECT_EQ(con.TextRow(), 7);
    EXPECT_EQ(con.TextColumn(), 12);
    EXPECT_EQ(con.TextColour(), 15);
    EXPECT_EQ(s.host().Title(), "UNTITLED (recovered) - VORTAN");
    if (withMouse) {
      // The frame's mouse again, the pointer on the needle.
      const auto& f = s.state().frame;
      EXPECT_EQ(s.host().Mouse().x, (f.needleFrameCol - 1) * 18 + 6);
      s.host().QueueMouse({0, kScreenWidth - 1, kScreenHeight - 1});
      int x = 0;
      int y = 0;
      MouseRead(app, x, y);
      EXPECT_LE(x, kFrameArea.x2);
    }
  }
}

}  // namespace
}  // namespace vortan
