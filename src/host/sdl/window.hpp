#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "display/console.hpp"
#include "host/letterbox.hpp"

namespace vortan {

// The window that shows the visible page: a 640 x 200 texture stretched to a
// 4:3 area, with black bars beside it and no system pointer over it.
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow() { Close(); }
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Whether a display can show the window; asks the display once.
  bool CanOpen();
  // False when no display can show a window.
  bool Open();
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  SDL_Window* Handle() const { return window_; }

  // Copies the visible page in its palette colours and shows it.
  void Show(const Console& console);
  // Shows the last page again, for a window uncovered or resized.
  void Redraw();
  // Shows the last picture again, for a window uncovered: drawing into memory
  // (the software renderer) keeps it, so it is presented, not drawn again.
  void Uncovered();
  // The page's area in window coordinates, where the pointer is reported.
  Letterbox Area() const;

 private:
  // Where the user leaves the window, for the next start.
  void KeepPlace() const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool shown_ = false;
  bool keepsPicture_ = false;  // the renderer draws into memory that outlives a present
  std::vector<std::uint8_t> shownPage_;
  std::array<std::uint32_t, 16> shownColours_{};
  int display_ = -1;  // -1 not asked yet, 0 none, 1 a display that shows to the user
};

}  // namespace vortan
