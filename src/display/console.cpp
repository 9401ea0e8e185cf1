#include "display/console.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "core/error_numbers.hpp"

namespace vortan {
namespace {

constexpr int kCell = 8;
constexpr std::size_t kWidth = kScreenWidth;

std::uint8_t Attribute(int colour) {
  return static_cast<std::uint8_t>(colour & 15);
}

bool OnScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

bool ValidPage(int page) {
  return page == 0 || page == 1;
}

std::size_t Offset(int x, int y) {
  return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
}

}  // namespace

void Console::PageMemory::Free::operator()(Pages* pages) const {
  std::free(pages);
}

Console::PageMemory::PageMemory() : pages_(static_cast<Pages*>(std::calloc(1, sizeof(Pages)))) {
  if (!pages_) throw std::bad_alloc();
}

Console::PageMemory::PageMemory(const PageMemory& other) : PageMemory() {
  *pages_ = *other.pages_;
}

Console::Console(HostIo& host, const Glyphs& font) : host_(host), font_(font) {
  for (std::size_t i = 0; i < palette_.size(); ++i) palette_[i] = static_cast<std::uint8_t>(i);
}

void Console::SetGraphicsMode(int activePage, int visiblePage) {
  if (!ValidPage(activePage) || !ValidPage(visiblePage)) throw MachineError{kIllegalFunctionCall};
  if (!host_.OpenGraphics()) throw MachineError{kIllegalFunctionCall};
  graphics_ = true;
  textScreen_ = false;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    if (!blank_[p]) pages_[p].fill(0);
    blank_[p] = true;
  }
  for (std::size_t i = 0; i < palette_.size(); ++i) palette_[i] = static_cast<std::uint8_t>(i);
  active_ = activePage;
  visible_ = visiblePage;
  row_ = 1;
  col_ = 1;
  wrapPending_ = false;
  changed_ = true;
}

void Console::SetPages(int activePage, int visiblePage) {
  if (!ValidPage(activePage) || !ValidPage(visiblePage)) throw MachineError{kIllegalFunctionCall};
  if (visiblePage != visible_) changed_ = true;
  active_ = activePage;
  visible_ = visiblePage;
}

void Console::SetTextMode() {
  if (terminalLineDirty_) host_.TerminalNewLine();
  host_.CloseGraphics();
  graphics_ = false;
  textScreen_ = false;
  textAsked_ = false;
  changed_ = true;
  row_ = 1;
  col_ = 1;
  wrapPending_ = false;
  terminalLineDirty_ = false;
}

void Console::ClearScreen() {
  row_ = 1;
  col_ = 1;
  wrapPending_ = false;
  if (!Drawn()) {
    host_.TerminalClear();
    terminalLineDirty_ = false;
    return;
  }
  ClearPage(active_);
}

void Console::ClearPage(int page) {
  const auto p = static_cast<std::size_t>(page);
  if (!blank_[p]) pages_[p].fill(0);
  Touch(page);
  blank_[p] = true;
}

void Console::SetTextColour(int fore) {
  fore_ = fore & 15;
}

void Console::SetTextColour(int fore, int back) {
  fore_ = fore & 15;
  SetPalette(0, back);
}

void Console::MoveTextCursor(int row, int col) {
  row = std::clamp(row, 1, kTextRows);
  col = std::clamp(col, 1, kTextCols);
  if (!Drawn() && !host_.TerminalMoveCursor(row, col) && (row != row_ || col < col_) && terminalLineDirty_) {
    // Output that cannot go back starts a new line for a new row or an earlier column.
    host_.TerminalNewLine();
    terminalLineDirty_ = false;
  }
  row_ = row;
  col_ = col;
  wrapPending_ = false;
}

void Console::PrintText(std::string_view text) {
  if (text.empty()) return;
  if (!Drawn()) {
    host_.TerminalText(text, fore_);
    terminalLineDirty_ = true;
  }
  for (char c : text) {
    if (wrapPending_) {
      wrapPending_ = false;
      col_ = 1;
      NextRow();
    }
    if (Drawn()) DrawChar(static_cast<unsigned char>(c));
    if (col_ < kTextCols) {
      ++col_;
    } else if (row_ < kTextRows || !Drawn()) {
      col_ = 1;
      NextRow();
    } else {
      // The bottom right cell does not scroll the page until more text follows.
      wrapPending_ = true;
    }
  }
}

void Console::PrintLine(std::string_view text) {
  PrintText(text);
  wrapPending_ = false;
  if (!Drawn()) {
    host_.TerminalNewLine();
    terminalLineDirty_ = false;
  }
  col_ = 1;
  NextRow();
}

void Console::PrintNumber(int n) {
  std::string text = n < 0 ? "-" : " ";
  text += std::to_string(std::abs(static_cast<long long>(n)));
  text += ' ';
  PrintText(text);
}

void Console::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  int dx = std::abs(x2 - x1);
  int dy = std::abs(y2 - y1);
  // Always walk the long axis upwards, so a line and its reverse set the same pixels.
  if ((dx >= dy && x1 > x2) || (dx < dy && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int steps = xMajor ? dx : dy;
  const int longer = steps;
  const int shorter = xMajor ? dy : dx;
  int error = longer / 2;
  int x = x1;
  int y = y1;
  for (int i = 0; i <= steps; ++i) {
    Set(x, y, colour);
    error -= shorter;
    if (error < 0) {
      error += longer;
      if (xMajor) {
        y += sy;
      } else {
        x += sx;
      }
    }
    if (xMajor) {
      x += sx;
    } else {
      y += sy;
    }
  }
  Touch(active_);
}

void Console::DrawBox(int x1, int y1, int x2, int y2, int colour) {
  FillBox(x1, y1, x2, y1, colour);
  FillBox(x1, y2, x2, y2, colour);
  FillBox(x1, y1, x1, y2, colour);
  FillBox(x2, y1, x2, y2, colour);
}

void Console::FillBox(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  if (Attribute(colour) == 0 && x1 == 0 && y1 == 0 && x2 == kScreenWidth - 1 && y2 == kScreenHeight - 1) {
    ClearPage(active_);
    return;
  }
  Page& page = pages_[static_cast<std::size_t>(active_)];
  const auto width = static_cast<std::size_t>(x2 - x1 + 1);
  for (int y = y1; y <= y2; ++y) std::memset(&page[Offset(x1, y)], Attribute(colour), width);
  Touch(active_);
}

void Console::PlotPixel(int page, int x, int y, int colour) {
  if (!ValidPage(page) || !OnScreen(x, y)) return;
  pages_[static_cast<std::size_t>(page)][Offset(x, y)] = Attribute(colour);
  Touch(page);
}

int Console::Pixel(int page, int x, int y) const {
  if (!ValidPage(page) || !OnScreen(x, y)) return 0;
  return pages_[static_cast<std::size_t>(page)][Offset(x, y)];
}

void Console::GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  buffer.width = x2 - x1 + 1;
  buffer.height = y2 - y1 + 1;
  const auto width = static_cast<std::size_t>(buffer.width);
  buffer.pixels.assign(width * static_cast<std::size_t>(buffer.height), 0);
  // Parts off the screen read as 0, so the picture keeps its place when put back.
  const int left = std::max(x1, 0);
  const int right = std::min(x2, kScreenWidth - 1);
  if (left > right) return;
  const Page& page = pages_[static_cast<std::size_t>(active_)];
  for (int y = std::max(y1, 0); y <= std::min(y2, kScreenHeight - 1); ++y) {
    std::memcpy(
        &buffer.pixels[static_cast<std::size_t>(y - y1) * width + static_cast<std::size_t>(left - x1)],
        &page[Offset(left, y)], static_cast<std::size_t>(right - left + 1));
  }
}

void Console::PutImage(int x, int y, const ImageBuffer& buffer, PutMode mode) {
  if (buffer.width <= 0 || buffer.height <= 0) return;
  const auto width = static_cast<std::size_t>(buffer.width);
  const int rows = std::min(buffer.height, static_cast<int>(buffer.pixels.size() / width));
  const int left = std::max(x, 0);
  const int right = std::min(x + buffer.width - 1, kScreenWidth - 1);
  if (left > right) return;
  const auto count = static_cast<std::size_t>(right - left + 1);
  Page& page = pages_[static_cast<std::size_t>(active_)];
  for (int r = std::max(0, -y); r < rows && y + r < kScreenHeight; ++r) {
    const std::uint8_t* src =
        &buffer.pixels[static_cast<std::size_t>(r) * width + static_cast<std::size_t>(left - x)];
    std::uint8_t* dst = &page[Offset(left, y + r)];
    switch (mode) {
      case PutMode::Or:
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<std::uint8_t>((dst[i] | src[i]) & 15);
        break;
      case PutMode::And:
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<std::uint8_t>(dst[i] & src[i] & 15);
        break;
      case PutMode::Xor:
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<std::uint8_t>((dst[i] ^ src[i]) & 15);
        break;
      case PutMode::Pset:
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<std::uint8_t>(src[i] & 15);
        break;
      case PutMode::Preset:
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<std::uint8_t>(~src[i] & 15);
        break;
    }
  }
  Touch(active_);
}

void Console::SetPalette(int attribute, int colour) {
  palette_[static_cast<std::size_t>(attribute & 15)] = Attribute(colour);
  changed_ = true;
}

std::string Console::ReadKey() {
  PresentIfChanged();
  return host_.PollKey();
}

void Console::Beep() {
  host_.Beep();
}

void Console::Sleep(double seconds) {
  WaitUpTo(seconds, false);
}

void Console::IdleUpTo(double seconds) {
  WaitUpTo(seconds, true);
}

void Console::WaitUpTo(double seconds, bool idle) {
  const double end = host_.Now() + seconds;
  for (;;) {
    PresentIfChanged();
    if (host_.KeyWaiting()) return;
    const double left = end - host_.Now();
    if (left <= 0) return;
    if (idle) {
      host_.IdleAtMost(left);
    } else {
      host_.WaitSeconds(left);
    }
  }
}

void Console::IdleUntilInput() {
  PresentIfChanged();
  host_.IdleUntilInput();
}

void Console::IdleUntilInputAtMost(double seconds) {
  PresentIfChanged();
  host_.IdleAtMost(seconds);
}

void Console::PresentIfChanged() {
  // Presenting alone opens no text screen: only text does.
  if (!changed_ || !(graphics_ || textScreen_)) return;
  if (host_.Present(*this)) changed_ = false;
}

// Text mode shows on the program's own screen when the host has one; the
// question is asked at the first text, so a run that shows none opens none.
bool Console::Drawn() {
  if (graphics_) return true;
  if (!textAsked_) {
    textAsked_ = true;
    textScreen_ = host_.OpenTextScreen();
    if (textScreen_) {
      if (!blank_[0]) pages_[0].fill(0);
      blank_[0] = true;
      active_ = visible_ = 0;
      changed_ = true;
    }
  }
  return textScreen_;
}

void Console::Set(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  pages_[static_cast<std::size_t>(active_)][Offset(x, y)] = Attribute(colour);
  blank_[static_cast<std::size_t>(active_)] = false;
}

void Console::Touch(int page) {
  blank_[static_cast<std::size_t>(page)] = false;
  if (page == visible_) changed_ = true;
}

void Console::DrawChar(unsigned char c) {
  const auto& glyph = font_.rows[c];
  Page& page = pages_[static_cast<std::size_t>(active_)];
  const auto fore = static_cast<std::uint8_t>(fore_);
  const int x0 = kCell * (col_ - 1);
  const int y0 = kCell * (row_ - 1);
  for (int r = 0; r < kCell; ++r) {
    std::uint8_t* dst = &page[Offset(x0, y0 + r)];
    const unsigned bits = glyph[static_cast<std::size_t>(r)];
    for (int i = 0; i < kCell; ++i) dst[i] = (bits & (0x80u >> i)) != 0 ? fore : std::uint8_t{0};
  }
  Touch(active_);
}

void Console::NextRow() {
  if (row_ < kTextRows) {
    ++row_;
  } else if (Drawn()) {
    ScrollUp();
  }
}

void Console::ScrollUp() {
  Page& page = pages_[static_cast<std::size_t>(active_)];
  const std::size_t rowBytes = kWidth * kCell;
  std::memmove(page.data(), page.data() + rowBytes, page.size() - rowBytes);
  std::memset(page.data() + page.size() - rowBytes, 0, rowBytes);
  Touch(active_);
}

}  // namespace vortan
