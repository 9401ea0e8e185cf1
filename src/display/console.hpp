#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vortan {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 200;
constexpr int kTextRows = 25;
constexpr int kTextCols = 80;

enum class PutMode { Or, And, Preset, Pset, Xor };

// A rectangle of attribute numbers copied off a page, row by row.
struct ImageBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// 8 x 8 glyphs of code page 437; bit 7 of a row byte is the leftmost pixel.
struct Glyphs {
  std::array<std::array<std::uint8_t, 8>, 256> rows{};
};

struct MouseReading {
  int buttons = 0;  // 0 none, 1 left, 2 right, 3 both
  int x = 0;
  int y = 0;
};

// Thrown by a headless host when the program waits for a key that its
// script no longer has: the run is over.
struct InputExhausted {};

class Console;

// What a host does for the console: a real window or a headless run.
class HostIo {
 public:
  virtual ~HostIo() = default;
  // Opens the graphics surface; false when no display can show it.
  virtual bool OpenGraphics() = 0;
  virtual void CloseGraphics() = 0;
  // Pumps pending events and returns the next key, "" when none. Never blocks.
  virtual std::string PollKey() = 0;
  virtual bool KeyWaiting() = 0;
  // Shows the visible page; returns false when it is too soon to present
  // again, so the caller keeps the page marked changed.
  virtual bool Present(const Console& console) = 0;
  // False when no frame is seen before the program first waits for input (a
  // headless run is looked at only then): what start-up draws and covers
  // before then need not be drawn.
  virtual bool FramesSeen() { return true; }
  // Yields the processor until input may have arrived or a frame held back
  // by Present is due. Headless: throws InputExhausted when the script is used up.
  virtual void IdleUntilInput() = 0;
  // Waits up to the given time, returning early on input or when a frame
  // held back by Present is due.
  virtual void WaitSeconds(double seconds) = 0;
  // Waits the given time whatever input arrives (typed keys stay waiting);
  // returns early when a frame held back by Present is due.
  virtual void Delay(double seconds) { WaitSeconds(seconds); }
  // Yields as IdleUntilInput does, but no longer than the given time.
  // Headless: throws InputExhausted when the script is used up.
  virtual void IdleAtMost(double seconds) { WaitSeconds(seconds); }
  // Monotonic seconds.
  virtual double Now() = 0;
  virtual void Beep() = 0;
  virtual bool MouseAvailable() = 0;
  virtual MouseReading MouseRead() = 0;
  // The buttons (1 left, 2 right) that keys are attached to, told before
  // each reading: holding one repeats its key, so a window does not wait
  // for an event while it is held.
  virtual void MouseKeysAttached(int /*buttons*/) {}
  virtual void MouseSetRange(int xMin, int yMin, int xMax, int yMax) = 0;
  virtual void MouseSetPosition(int x, int y) = 0;
  // Where the mouse serves in the current view (the range lies inside it);
  // with the pointer outside, it reads as the last position inside with no
  // button down.
  virtual void MouseSetArea(int /*xMin*/, int /*yMin*/, int /*xMax*/, int /*yMax*/) {}
  // A press outside that area since the last call, in screen pixels.
  virtual bool TakeClickOutside(int& /*x*/, int& /*y*/) { return false; }
  // Opens the program's own screen for text mode (the window); false when
  // there is none and text mode goes to the terminal.
  virtual bool OpenTextScreen() { return false; }
  // Text mode output on the terminal (code page 437 bytes) in an attribute colour.
  virtual void TerminalText(std::string_view text, int colour) = 0;
  virtual void TerminalNewLine() = 0;
  virtual void TerminalClear() { TerminalNewLine(); }
  // Places the terminal's cursor; false when the terminal cannot.
  virtual bool TerminalMoveCursor(int /*row*/, int /*col*/) { return false; }
  // True once after the user closed the window.
  virtual bool TakeCloseRequest() { return false; }
  // What to do before the program is ended from outside (a signal, a lost
  // display): a host that can be ended so calls it first.
  virtual void OnSuddenEnd(std::function<void()> /*keepWork*/) {}
  // The window's title bar (UTF-8).
  virtual void SetWindowTitle(const std::string& /*title*/) {}
  // A title shown in place of the window's own for the given seconds.
  virtual void ShowTitleNotice(const std::string& /*notice*/, double /*seconds*/) {}
};

// The emulated display adapter: two 640 x 200 pages of attributes 0..15
// with an 80 x 25 text grid over them, plus the keyboard through the host.
class Console {
 public:
  Console(HostIo& host, const Glyphs& font);

  HostIo& Host() { return host_; }
  const Glyphs& Font() const { return font_; }

  // Throws MachineError when no display can show the surface.
  void SetGraphicsMode(int activePage, int visiblePage);
  void SetPages(int activePage, int visiblePage);
  void SetTextMode();
  void ClearScreen();
  void SetTextColour(int fore);
  void SetTextColour(int fore, int back);
  void MoveTextCursor(int row, int col);
  void PrintText(std::string_view text);
  void PrintLine(std::string_view text);
  void PrintNumber(int n);
  int TextRow() const { return row_; }
  int TextColumn() const { return col_; }
  int TextColour() const { return fore_; }

  void DrawLine(int x1, int y1, int x2, int y2, int colour);
  void DrawBox(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);
  void PlotPixel(int page, int x, int y, int colour);
  void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer) const;
  void PutImage(int x, int y, const ImageBuffer& buffer, PutMode mode);
  void SetPalette(int attribute, int colour);

  std::string ReadKey();
  void Beep();
  void Sleep(double seconds);
  // Sleep for a loop that waits for a key: a headless run ends there once
  // its keys are used up.
  void IdleUpTo(double seconds);
  // The one place a key-waiting loop yields the processor.
  void IdleUntilInput();
  // The same, but no longer than the given time.
  void IdleUntilInputAtMost(double seconds);
  // Presents the visible page when it changed and the host is ready.
  void PresentIfChanged();

  bool InGraphicsMode() const { return graphics_; }
  int ActivePage() const { return active_; }
  int VisiblePage() const { return visible_; }
  int Pixel(int page, int x, int y) const;
  const std::uint8_t* PageData(int page) const { return pages_[static_cast<std::size_t>(page)].data(); }
  int PaletteEntry(int attribute) const { return palette_[static_cast<std::size_t>(attribute)]; }

 private:
  using Page = std::array<std::uint8_t, static_cast<std::size_t>(kScreenWidth) * kScreenHeight>;
  // The two pages, zeroed by the system and untouched until drawn on: a start
  // clears nothing. A copy copies them.
  class PageMemory {
   public:
    PageMemory();
    PageMemory(const PageMemory& other);
    PageMemory& operator=(const PageMemory&) = delete;
    Page& operator[](std::size_t page) { return (*pages_)[page]; }
    const Page& operator[](std::size_t page) const { return (*pages_)[page]; }
    static constexpr std::size_t size() { return 2; }

   private:
    using Pages = std::array<Page, 2>;
    struct Free {
      void operator()(Pages* pages) const;
    };
    std::unique_ptr<Pages, Free> pages_;
  };

  bool Drawn();
  void Set(int x, int y, int colour);
  void Touch(int page);
  // The page all colour 0.
  void ClearPage(int page);
  void DrawChar(unsigned char c);
  void NextRow();
  void ScrollUp();
  void WaitUpTo(double seconds, bool idle);

  HostIo& host_;
  Glyphs font_;
  PageMemory pages_;
  // The page is all colour 0: clearing it again is left out.
  std::array<bool, 2> blank_{true, true};
  std::array<std::uint8_t, 16> palette_{};
  int active_ = 0;
  int visible_ = 0;
  bool graphics_ = false;
  bool textScreen_ = false;
  bool textAsked_ = false;
  bool changed_ = true;
  int row_ = 1;
  int col_ = 1;
  int fore_ = 7;
  bool terminalLineDirty_ = false;
  bool wrapPending_ = false;
};

}  // namespace vortan
