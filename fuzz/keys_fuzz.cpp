// The whole program driven by a key stream: start-up, then the command loop
// on an in-memory folder that holds a design, a block, an auto file and a
// picture. Byte 0 takes the next byte as the scan code of an extended key;
// byte 255 is a pause, after which keys come only once the program waits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app.hpp"
#include "files/design_format.hpp"
#include "host/headless_host.hpp"
#include "host/memory_machine.hpp"
#include "program/command_loop.hpp"
#include "program/startup.hpp"

namespace {

using namespace vortan;

constexpr int kPollBudget = 200000;

struct BudgetSpent {};

// Ends a run that polls the keyboard without end (an auto that loops).
class BudgetHost : public HeadlessHost {
 public:
  void Reset() { polls_ = 0; }
  std::string PollKey() override {
    if (++polls_ > kPollBudget) throw BudgetSpent{};
    return HeadlessHost::PollKey();
  }

 private:
  int polls_ = 0;
};

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

std::string DesignFile(int width, int length, int x, int y) {
  ProgramState s;
  std::string file = DesignHeaderBytes(s, width, length, x, y);
  for (int i = 0; i < width * length; ++i) file += static_cast<char>(i * 7 % 16);
  return file;
}

MemoryMachine Folder() {
  MemoryMachine m;
  m.files["ROSE.KD"] = DesignFile(kGridSize, kGridSize, 1, 1);
  m.files["BLOCK.KD"] = DesignFile(12, 9, 30, 40);
  m.files["SHORT.KD"] = DesignFile(12, 9, 30, 40).substr(0, 100);
  m.files["DEMO.AUT"] = "!AUTO-F01 fill\r\n{>10 5{<3 +\r\n!AUTO-F02\r\n{$3{*1 5 6{@1\r\n!AUTO-END\r\n";
  m.files["VORTAN20.DAT"] = "!AUTO-F03 start\r\n{M Hello ^World{W 8 5\r\n";
  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[3] = 8;
  pcx[8] = 3;
  pcx[66] = 4;
  m.files["PIC.PCX"] = pcx + "\x01\x02\x03\x04";
  return m;
}

// Every design file in the folder is whole: a header that passes its checks
// and exactly the cells it announces; no work file is left behind.
void CheckFolder(const MemoryMachine& m) {
  ProgramState s;
  for (const auto& [name, bytes] : m.files) {
    Check(name.size() < 4 || name.substr(name.size() - 4) != ".K$$", "no work file left");
    if (name == "SHORT.KD" || name.size() < 3 || name.substr(name.size() - 3) != ".KD") continue;
    const Result<DesignHeader> h = CheckDesignHeader(bytes, s.files.fileSignature);
    Check(bytes.size() >= kDesignHeaderSize && h, "a saved design file has a good header");
    Check(h && bytes.size() == static_cast<std::size_t>(kDesignHeaderSize + h->width * h->length),
          "a saved design file holds all its cells");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static BudgetHost host;
  host.Reset();
  while (host.KeysLeft() > 0) host.PollKey();
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 255) {
      host.AddPause();
    } else if (data[i] == 0 && i + 1 < size) {
      host.AddKey(std::string{'\0', static_cast<char>(data[++i])});
    } else {
      host.AddKey(std::string(1, static_cast<char>(data[i])));
    }
  }
  host.Reset();
  Console console(host, Glyphs{});
  static const MemoryMachine kFolder = Folder();
  MemoryMachine machine = kFolder;
  App app(console, machine);
  ProgramState& s = app.state;
  try {
    StartUp(app);
    CommandLoop(app);
  } catch (const InputExhausted&) {
  } catch (const BudgetSpent&) {
  } catch (const ProgramEnd&) {
  }
  Check(s.design.designGrid.size() == static_cast<std::size_t>(kGridCells), "the grid keeps its size");
  Check(s.design.foreColour >= 0 && s.design.foreColour <= 15 && s.design.backColour >= 0 &&
            s.design.backColour <= 15,
        "colours");
  Check(s.frame.needleRow >= 1 && s.frame.needleRow <= kGridSize && s.frame.needleStitch >= 1 &&
            s.frame.needleStitch <= kGridSize,
        "the needle on the grid");
  CheckFolder(machine);
  return 0;
}
