#pragma once

#include "core/app.hpp"

namespace vortan {

// A view that covers the whole page it draws on: made, it keeps the page and
// the text cursor; Leave gives them back exactly. A run that ends inside the
// view (a headless script used up) leaves the view on screen.
class FullScreenView {
 public:
  explicit FullScreenView(App& app)
      : app_(app), row_(app.console.TextRow()), column_(app.console.TextColumn()) {
    app.console.GetImage(0, 0, kScreenWidth - 1, kScreenHeight - 1, page_);
  }
  void Leave() {
    app_.console.PutImage(0, 0, page_, PutMode::Pset);
    app_.console.MoveTextCursor(row_, column_);
    app_.console.SetTextColour(15);
  }
  FullScreenView(const FullScreenView&) = delete;
  FullScreenView& operator=(const FullScreenView&) = delete;

 private:
  App& app_;
  ImageBuffer page_;
  int row_;
  int column_;
};

}  // namespace vortan
