// A design of any cells saved, whole or as a block, over an old file or
// under a new name, with a fault or a kill at any write, sync, rename, link,
// open or delete, or on a small disc; then loaded back. The design file is
// always the complete old one or the complete new one, a failure that the
// program survives leaves no work file, and what was saved loads back as it
// was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app.hpp"
#include "files/design_format.hpp"
#include "files/load.hpp"
#include "files/save.hpp"
#include "host/headless_host.hpp"
#include "host/memory_machine.hpp"

namespace {

using namespace vortan;

constexpr std::size_t kSettings = 8;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

int Corner(std::uint8_t byte) {
  return byte % kGridSize + 1;
}

// The file a save of the state must write.
std::string Expected(const ProgramState& s, bool block) {
  const int w = block ? s.design.endMarkerStitch - s.design.topMarkerStitch + 1 : kGridSize;
  const int l = block ? s.design.endMarkerRow - s.design.topMarkerRow + 1 : kGridSize;
  const int x = block ? s.design.topMarkerStitch : 1;
  const int y = block ? s.design.topMarkerRow : 1;
  std::string file = DesignHeaderBytes(s, w, l, x, y);
  for (int r = y; r < y + l; ++r) {
    file += s.design.designGrid.substr(static_cast<std::size_t>((r - 1) * kGridSize + x - 1),
                                       static_cast<std::size_t>(w));
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettings) return 0;
  static HeadlessHost host;
  static Console console(host, Glyphs{});
  console.SetGraphicsMode(0, 0);
  static const char* const kWords[] = {"write", "sync", "rename", "link", "open", "delete"};
  const bool block = (data[0] & 1) != 0;
  const bool replacing = (data[0] & 2) != 0;
  const bool smallDisc = (data[0] & 4) != 0;
  const bool kill = (data[0] & 8) != 0;

  MemoryMachine machine;
  const std::string old = "!VORTANV20 an old file, whole as far as this test is concerned";
  if (replacing) machine.files["ROSE.KD"] = old;
  if (data[1] != 0) {
    machine.fault = {kWords[data[1] % 6], 1 + data[2] % 4, kill ? 0 : kDiscFull};
  }
  if (smallDisc) machine.discSize = old.size() + static_cast<std::size_t>(data[3]) * 160;

  App app(console, machine);
  ProgramState& s = app.state;
  s.design.designName = "ROSE      ";
  s.files.fileBaseName = "ROSE         ";
  s.design.foreColour = data[4] & 15;
  s.design.backColour = data[4] >> 4;
  s.design.windowColour = data[5] & 15;
  s.design.topMarkerStitch = Corner(data[5]);
  s.design.topMarkerRow = Corner(data[6]);
  s.design.endMarkerStitch = std::max(s.design.topMarkerStitch, Corner(data[7]));
  s.design.endMarkerRow = std::max(s.design.topMarkerRow, Corner(static_cast<std::uint8_t>(data[7] * 31)));
  for (std::size_t i = 0; i < s.design.designGrid.size() && size > kSettings; ++i) {
    s.design.designGrid[i] = static_cast<char>(data[kSettings + i % (size - kSettings)]);
  }
  const std::string wanted = Expected(s, block);
  const ProgramState saved = s;

  bool killed = false;
  try {
    WriteDesignFile(app, block ? 'M' : 'S', s.design.designName);
  } catch (const Killed&) {
    killed = true;
    machine.CloseFile(1);
  }
  const auto kd = machine.files.find("ROSE.KD");
  const bool isOld = replacing && kd != machine.files.end() && kd->second == old;
  const bool isNew = kd != machine.files.end() && kd->second == wanted;
  Check(isOld || isNew || (!replacing && kd == machine.files.end()),
        "the design file is the old or the new one");
  // Only a disc that refuses to delete it keeps a work file.
  const bool deleteRefused = machine.fault.word == "delete" && machine.Struck();
  if (!killed && !deleteRefused)
    Check(machine.files.count("ROSE.K$$") == 0, "a failed save leaves no work file");
  if (!killed && s.errorCode == 0) Check(isNew, "a save that reports no failure wrote the file");
  if (isNew && replacing && machine.files.count("ROSE.KBF") != 0) {
    Check(machine.files["ROSE.KBF"] == old, "the backup is the old file");
  }
  if (!isNew) return 0;

  machine.fault = {};
  machine.discSize = static_cast<std::size_t>(-1);
  s = ProgramState{};
  s.files.fileBaseName = "ROSE         ";
  s.files.loadMethod = "D";
  Check(LoadDesignFile(app) == DesignLoad::kRebuilt && s.errorCode == 0, "what was saved loads");
  Check(s.design.foreColour == saved.design.foreColour && s.design.backColour == saved.design.backColour &&
            s.design.windowColour == saved.design.windowColour,
        "the colours come back");
  for (int r = 1; r <= kGridSize; ++r) {
    for (int c = 1; c <= kGridSize; ++c) {
      const bool inside = !block || (r >= saved.design.topMarkerRow && r <= saved.design.endMarkerRow &&
                                     c >= saved.design.topMarkerStitch && c <= saved.design.endMarkerStitch);
      const auto at = static_cast<std::size_t>((r - 1) * kGridSize + c - 1);
      const char want = inside ? saved.design.designGrid[at] : static_cast<char>(saved.design.backColour);
      Check(s.design.designGrid[at] == want, "the cells come back");
    }
  }
  return 0;
}
