// An auto file of any bytes, loaded, then each auto it defines played until it
// ends or its key budget is spent; function keys it plays chain autos.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autos/auto_loader.hpp"
#include "autos/playback.hpp"
#include "core/app.hpp"
#include "core/keys.hpp"
#include "host/memory_machine.hpp"

namespace {

using namespace vortan;

constexpr int kKeysPerAuto = 20000;
constexpr int kWaitsPerInput = 2000;

struct BudgetSpent {};

// Keys come only to a program that waits for one (a message, an error
// report), never to playback's look for Esc, so autos are not cut short.
class WaitingHost : public HostIo {
 public:
  void Reset(unsigned seed) {
    next_ = seed;
    armed_ = false;
    waits_ = 0;
  }
  bool OpenGraphics() override { return true; }
  void CloseGraphics() override {}
  std::string PollKey() override {
    if (!armed_) return "";
    armed_ = false;
    static const std::array<std::string, 6> kKeys = {"Y", "\r", ExtendedKey(72), "a", "\x1b", "|"};
    return kKeys[next_++ % kKeys.size()];
  }
  bool KeyWaiting() override { return armed_; }
  bool Present(const Console&) override { return true; }
  void IdleUntilInput() override {
    if (++waits_ > kWaitsPerInput) throw BudgetSpent{};
    armed_ = true;
  }
  void WaitSeconds(double) override {}
  double Now() override { return 0; }
  void Beep() override {}
  bool MouseAvailable() override { return false; }
  MouseReading MouseRead() override { return {}; }
  void MouseSetRange(int, int, int, int) override {}
  void MouseSetPosition(int, int) override {}
  void TerminalText(std::string_view, int) override {}
  void TerminalNewLine() override {}

 private:
  unsigned next_ = 0;
  bool armed_ = false;
  int waits_ = 0;
};

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void PlayFrom(App& app, int n) {
  ProgramState& s = app.state;
  StartAuto(app, n);
  for (int keys = 0; keys < kKeysPerAuto && s.autos.autoPlaying; ++keys) {
    if (s.autos.autoWaiting) s.autos.autoWaiting = false;  // as Enter typed at "{W"
    // Loop registers carry over into a chained auto, so a jump may land past
    // the end of its text; the next key then ends the auto.
    const bool pastTheEnd = s.autos.playPos > static_cast<int>(s.autos.playText.size()) + 1;
    const std::string key = NextAutoKey(app);
    Check(!pastTheEnd || (key.empty() && !s.autos.autoPlaying), "a position past the end ends the auto");
    Check(key.size() <= 2, "a key of one or two characters");
    Check(s.autos.playPos >= 1, "playPos within the text or past its end");
    Check(s.autos.tabStep >= 0 && s.autos.tabStep <= 999, "tabStep of three digits");
    if (key.size() == 2 && key[0] == '\0' && key[1] >= 59 && key[1] <= 68) StartAuto(app, key[1] - 58);
  }
  StopAuto(app, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WaitingHost host;
  static Console console(host, Glyphs{});
  host.Reset(size > 0 ? data[0] : 0);
  console.SetGraphicsMode(0, 0);
  MemoryMachine machine("FUZZ.AUT", std::string(reinterpret_cast<const char*>(data), size));
  App app(console, machine);
  ProgramState& s = app.state;
  ClearAllAutos(s.autos);
  try {
    Check(LoadAutoFile(app, "FUZZ.AUT") == 0, "the file read to its end");
    Check(s.errorCode == 0 && s.autos.playText.empty(), "no error left and the line buffer emptied");
    Check(s.autos.autoBufferUsed >= 0 && s.autos.autoBufferSize >= 1 && s.autos.autoBufferSize <= 10240,
          "buffer accounting");
    for (int n = 1; n <= kAutoCount; ++n) {
      if (s.autos.autoDefined[static_cast<std::size_t>(n)]) PlayFrom(app, n);
    }
  } catch (const BudgetSpent&) {
  }
  return 0;
}
