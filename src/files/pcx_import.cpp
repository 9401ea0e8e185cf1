#include "files/pcx_import.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/error_numbers.hpp"
#include "core/machine.hpp"
#include "files/design_format.hpp"

namespace vortan {

namespace {

constexpr int kRunMark = 192;

struct PcxHeader {
  int manufacturer;
  int bitsPerPixel;
  int width;
  int height;
  int bytesPerLine;
};

int Byte(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

// A 16-bit field, little-endian, signed as the program's integers are.
int Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8));
}

PcxHeader ParseHeader(const std::string& bytes) {
  return {Byte(bytes, 0), Byte(bytes, 3), Word(bytes, 8) - Word(bytes, 4) + 1,
          Word(bytes, 10) - Word(bytes, 6) + 1, Word(bytes, 66)};
}

// The picture data, one byte at a time, read a block at a time; false at the
// end of the file.
class PcxReader {
 public:
  explicit PcxReader(Machine& m) : machine_(m) {}
  bool Next(int& value) {
    if (at_ == block_.size()) {
      block_ = machine_.ReadUpTo(1, kBlockBytes);
      at_ = 0;
      if (block_.empty()) return false;
    }
    value = static_cast<unsigned char>(block_[at_++]);
    return true;
  }

 private:
  static constexpr std::size_t kBlockBytes = 4096;
  Machine& machine_;
  std::string block_;
  std::size_t at_ = 0;
};

// Decodes one scan line; only its first 180 pixels are kept. False when the
// file ended within the line.
bool DecodeLine(PcxReader& in, int bytesPerLine, int backColour, std::array<char, kGridSize>& line) {
  int x = 0;
  while (x < bytesPerLine) {
    int b = 0;
    int value = 0;
    int count = 1;
    if (!in.Next(b)) return false;
    if (b > kRunMark) {
      count = b & 63;
      if (!in.Next(value)) return false;
    } else {
      value = b;
    }
    if (value > 15) value = backColour;
    const int end = std::min(x + count, bytesPerLine);
    for (int i = x; i < std::min(end, kGridSize); ++i)
      line[static_cast<std::size_t>(i)] = static_cast<char>(value);
    x = end;
  }
  return true;
}

// The picture lines into the grid, each line's kept pixels right after the
// last cell stored. Returns 0, also when the file ends early.
int ImportLines(App& app, const PcxHeader& h) {
  ProgramState& s = app.state;
  PcxReader in(app.machine);
  // Pixels past the end of a short scan line were never decoded: they show
  // the back colour.
  std::array<char, kGridSize> line{};
  line.fill(static_cast<char>(s.design.backColour));
  const int keep = std::min(h.width, kGridSize);
  const int lines = std::min(h.height, kGridSize);
  std::size_t next = 0;
  for (int j = 0; j < lines; ++j) {
    ShowLineCountdown(app.console, kGridSize - j);
    if (!DecodeLine(in, h.bytesPerLine, s.design.backColour, line)) break;
    for (int i = 0; i < keep && next < s.design.designGrid.size(); ++i)
      s.design.designGrid[next++] = line[static_cast<std::size_t>(i)];
  }
  return 0;
}

}  // namespace

void ShowRowCountdownLabel(Console& con) {
  con.SetTextColour(10);
  con.MoveTextCursor(25, 71);
  con.PrintText("Row:");
}

void ShowLineCountdown(Console& con, int countdown) {
  con.MoveTextCursor(25, 76);
  con.PrintText(std::to_string(countdown) + " ");
}

void ClearRowCountdown(Console& con) {
  con.MoveTextCursor(25, 71);
  con.PrintText(std::string(8, ' '));
  con.SetTextColour(15);
}

namespace {

int ReadPcx(App& app, const std::string& name) {
  Machine& m = app.machine;
  Console& con = app.console;
  std::string header;
  try {
    if (m.FindFirst(name).empty()) return kFileNotFound;
    m.OpenBinary(name, 1);
  } catch (const MachineError& e) {
    return e.number;
  }
  int code = 0;
  try {
    header = m.ReadBytes(1, kPcxHeaderSize);
    if (m.AtEnd(1)) code = kInputPastEnd;
  } catch (const MachineError& e) {
    code = e.number;
  }
  PcxHeader h{};
  if (code == 0) {
    h = ParseHeader(header);
    if (h.manufacturer != kPcxManufacturer || h.bitsPerPixel != 8) code = kBadPcxFormat;
  }
  if (code != 0) {
    try {
      m.CloseFile(1);
    } catch (const MachineError&) {
    }
    return code;
  }
  ShowRowCountdownLabel(con);
  try {
    code = ImportLines(app, h);
  } catch (const MachineError& e) {
    code = e.number;
  }
  ClearRowCountdown(con);
  try {
    m.CloseFile(1);
  } catch (const MachineError& e) {
    if (code == 0) code = e.number;
  }
  return code;
}

}  // namespace

Outcome ImportPcx(App& app, const std::string& name) {
  return OutcomeOf(ReadPcx(app, name));
}

}  // namespace vortan
