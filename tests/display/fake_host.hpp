#pragma once

#include <deque>
#include <string>

#include "display/console.hpp"
#include "host/console_font.hpp"

namespace vortan::test {

// A host that records what the console asks of it, with virtual time.
class FakeHost : public HostIo {
 public:
  bool graphicsAvailable = true;
  bool presentAccepted = true;
  std::deque<std::string> keys;
  // A key that arrives once the virtual clock reaches keyAt.
  std::string lateKey;
  double keyAt = -1;
  double now = 0;
  int presents = 0;
  int beeps = 0;
  std::string terminal;

  bool OpenGraphics() override { return graphicsAvailable; }
  void CloseGraphics() override {}
  std::string PollKey() override {
    Arrive();
    if (keys.empty()) return "";
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  bool KeyWaiting() override {
    Arrive();
    return !keys.empty();
  }
  bool Present(const Console&) override {
    ++presents;
    return presentAccepted;
  }
  void IdleUntilInput() override {}
  // Returns early when the late key arrives, as a real wait does on input.
  void WaitSeconds(double seconds) override {
    now = keyAt >= 0 && now + seconds >= keyAt ? keyAt : now + seconds;
    Arrive();
  }
  double Now() override { return now; }
  void Beep() override { ++beeps; }
  bool MouseAvailable() override { return false; }
  MouseReading MouseRead() override { return {}; }
  void MouseSetRange(int, int, int, int) override {}
  void MouseSetPosition(int, int) override {}
  void TerminalText(std::string_view text, int colour) override {
    terminal += "[" + std::to_string(colour) + "]" + std::string(text);
  }
  void TerminalNewLine() override { terminal += "\n"; }
  // A terminal that places its cursor, or a window for text mode.
  bool positions = false;
  bool textScreen = false;
  bool TerminalMoveCursor(int row, int col) override {
    if (positions) terminal += "@" + std::to_string(row) + "," + std::to_string(col);
    return positions;
  }
  bool OpenTextScreen() override { return textScreen; }

 private:
  void Arrive() {
    if (keyAt >= 0 && now >= keyAt) {
      keys.push_back(lateKey);
      keyAt = -1;
    }
  }
};

// The real font, loaded once for all tests.
inline const Glyphs& TestFont() {
  const Glyphs& font = ProcessGlyphs();
  return font;
}

// A console in graphics mode on a fake host, pages 0 drawn and shown.
struct ConsoleOnFakeHost {
  FakeHost host;
  Console console{host, TestFont()};
  ConsoleOnFakeHost() { console.SetGraphicsMode(0, 0); }
};

}  // namespace vortan::test
