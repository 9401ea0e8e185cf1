#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"
#include "display/console.hpp"

namespace vortan {

// A view that covers the whole page for a while (the knitting view, the
// manual's reader). Opening it keeps what the view takes over; Close gives all
// of it back exactly as it was: the page, the text cursor (and the text colour
// every command leaves, 15), the view's part of the window title, and the
// frame's mouse when the view took the mouse. Close is called, not left to a
// destructor, so that a test's key script that ends inside the view leaves the
// view on screen to be looked at.
class WholePageView {
 public:
  // titleKey names the view's part of the window title.
  WholePageView(App& app, std::string_view titleKey);
  WholePageView(const WholePageView&) = delete;
  WholePageView& operator=(const WholePageView&) = delete;

  // The view's words in the window title, with their separator (" - row 37 of 150").
  void SetTitle(std::string text);
  // Makes the whole screen the mouse's range and area while the view is open,
  // when the mouse serves (present and not switched off); false when it does
  // not. buttonsHeld: the buttons down as the view takes it.
  bool TakeMouse(int& buttonsHeld);
  void Close();

 private:
  App& app_;
  std::string titleKey_;
  ImageBuffer page_;
  int cursorRow_;
  int cursorColumn_;
  bool titled_ = false;
  bool mouse_ = false;
};

}  // namespace vortan
