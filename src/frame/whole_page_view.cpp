#include "frame/whole_page_view.hpp"

#include "core/mouse_driver.hpp"
#include "core/window_title.hpp"
#include "frame/mouse.hpp"

namespace vortan {

WholePageView::WholePageView(App& app, std::string_view titleKey)
    : app_(app),
      titleKey_(titleKey),
      cursorRow_(app.console.TextRow()),
      cursorColumn_(app.console.TextColumn()) {
  app.console.GetImage(0, 0, kScreenWidth - 1, kScreenHeight - 1, page_);
}

void WholePageView::SetTitle(std::string text) {
  titled_ = true;
  SetTitlePart(app_, titleKey_, std::move(text));
}

bool WholePageView::TakeMouse(int& buttonsHeld) {
  const MouseState& mouse = app_.state.mouse;
  if (!mouse.mousePresent || mouse.mouseOff) return false;
  int x = 0;
  int y = 0;
  buttonsHeld = MouseRead(app_, x, y);
  MouseSetRange(app_, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
  MouseSetArea(app_, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
  mouse_ = true;
  return true;
}

void WholePageView::Close() {
  Console& con = app_.console;
  con.PutImage(0, 0, page_, PutMode::Pset);
  con.MoveTextCursor(cursorRow_, cursorColumn_);
  con.SetTextColour(15);
  if (titled_) SetTitlePart(app_, titleKey_, "");
  if (mouse_) {
    SetFrameMouseRange(app_);
    PutPointerOnNeedle(app_);
  }
}

}  // namespace vortan
