#include "host/sdl/window.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/machine.hpp"
#include "display/palette.hpp"
#include "host/quiet_stderr.hpp"
#include "host/state_folder.hpp"
#include "host/window_place.hpp"

namespace vortan {
namespace {

#ifdef __EMSCRIPTEN__
// The page sizes the canvas: SDL would reset a resizable or hidden one's
// size on each resize of the page, and blank it until the first key.
constexpr Uint32 kWindowFlags = 0;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
#endif

// SDL falls back to drivers that draw into memory when no display answers;
// those count as a display only when asked for by name.
bool ShowsToTheUser() {
  const char* name = SDL_GetCurrentVideoDriver();
  if (name == nullptr) return false;
  const std::string_view driver = name;
  return std::getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

WindowRect UsableArea(int display) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0)
    return {0, 0, 640, 480};
  return {r.x, r.y, r.w, r.h};
}

// Where the user left the window, while it still fits a display; else the
// largest size that fits the first display.
WindowRect StartPlace() {
  try {
    if (const std::optional<WindowRect> kept = ParseWindowRect(ReadStateText(kWindowPlaceFile))) {
      for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        if (FitsIn(*kept, {}, UsableArea(d))) return *kept;
      }
    }
  } catch (const MachineError&) {
    // Nothing kept yet, or a state folder that cannot be read: the first size.
  }
  return FirstWindowRect(UsableArea(0), {});
}

// A window whose frame reaches past the usable area is made the size that
// fits with it. Windows knows the frame before the window shows, X11 once
// it is shown: asked at both times.
void FitWithFrame(SDL_Window* window) {
  WindowBorders b;
  if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  WindowRect w;
  SDL_GetWindowPosition(window, &w.x, &w.y);
  SDL_GetWindowSize(window, &w.width, &w.height);
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  const WindowRect usable = UsableArea(display);
  if (FitsIn(w, b, usable)) return;
  const WindowRect fit = FirstWindowRect(usable, b);
  SDL_SetWindowSize(window, fit.width, fit.height);
  SDL_SetWindowPosition(window, fit.x, fit.y);
}

}  // namespace

bool SdlWindow::CanOpen() {
  if (display_ < 0) {
    const QuietStderr quiet;
    display_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? 1 : 0;
    if (display_ == 1 && !ShowsToTheUser()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      display_ = 0;
    }
  }
  return display_ == 1;
}

bool SdlWindow::Open() {
  if (IsOpen()) return true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // 640 x 200 in 16 colours needs no graphics processor, and the software
  // path starts in a fraction of the time and memory; the same hints set in
  // the environment choose another renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!CanOpen()) return false;
  const QuietStderr quiet;
  // Hidden until the first picture is ready, so the user never sees a blank one.
  const WindowRect place = StartPlace();
  window_ = SDL_CreateWindow("VORTAN", place.x, place.y, place.width, place.height, kWindowFlags);
  if (window_ != nullptr) {
    FitWithFrame(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
  }
  if (texture_ == nullptr) {
    Close();
    return false;
  }
  SDL_RendererInfo info{};
  keepsPicture_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  shown_ = false;
  return true;
}

void SdlWindow::Close() {
  if (window_ == nullptr) return;
  if (shown_) KeepPlace();
  SDL_StopTextInput();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  display_ = -1;
}

void SdlWindow::Show(const Console& console) {
  std::array<std::uint32_t, 16> argb{};
  for (int a = 0; a < 16; ++a) {
    argb[static_cast<std::size_t>(a)] = 0xFF000000u | StandardRgb(console.PaletteEntry(a));
  }
  const std::uint8_t* page = console.PageData(console.VisiblePage());
  // A page drawn again the same (a cell painted while a button is held) costs no frame.
  const std::size_t size = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;
  if (shown_ && argb == shownColours_ && std::equal(page, page + size, shownPage_.begin())) return;
  shownPage_.assign(page, page + size);
  shownColours_ = argb;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < kScreenWidth; ++x) row[x] = argb[*page++ & 15u];
  }
  SDL_UnlockTexture(texture_);
  if (!shown_) {
    SDL_ShowWindow(window_);
    FitWithFrame(window_);
    shown_ = true;
  }
  Redraw();
}

void SdlWindow::Redraw() {
  if (!shown_) return;
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
  const Letterbox box = FitFourByThree(width, height);
  const SDL_Rect area{box.x, box.y, box.width, box.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &area);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::Uncovered() {
  if (!keepsPicture_) return Redraw();
  if (shown_) SDL_RenderPresent(renderer_);
}

void SdlWindow::KeepPlace() const {
  // A maximised or full-screen window is no size the user chose.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) !=
      0)
    return;
  WindowRect w;
  SDL_GetWindowPosition(window_, &w.x, &w.y);
  SDL_GetWindowSize(window_, &w.width, &w.height);
  try {
    WriteStateText(kWindowPlaceFile, WindowRectText(w));
  } catch (const MachineError&) {
    // The next start then opens at the first size again.
  }
}

Letterbox SdlWindow::Area() const {
  int width = 0;
  int height = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
  return FitFourByThree(width, height);
}

}  // namespace vortan
