#include "host/settings_table.hpp"

#include <array>

#include "host/console_font.hpp"
#include "host/host_file_ops.hpp"

namespace vortan {
namespace {

std::string Absolute(const std::string& path, const std::string& base) {
  if (path.empty() || IsAbsoluteHostPath(path)) return path;
  return base + "/" + path;
}

std::string Lower(std::string text) {
  for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

std::string ApplyPrinter(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  // A print queue is a name, not a path.
  if (value.rfind("lp:", 0) == 0) {
    if (value.size() == 3) return "VORTAN_PRINTER: \"lp:\" names no queue; printing to VORTAN.PRN";
    s.printer = value;
  } else {
    s.printer = Absolute(value, s.startFolder);
  }
  return "";
}

std::string ApplyPaper(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  const std::string lower = Lower(value);
  if (lower != "a4" && lower != "letter") {
    return "VORTAN_PAPER: \"" + value + "\" is not letter or a4; using " + s.paper;
  }
  s.paper = lower;
  return "";
}

std::string ApplyMouse(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  if (value != "0" && value != "1") return "VORTAN_MOUSE: \"" + value + "\" is not 0 or 1; using 1";
  s.mouse = value == "1";
  return "";
}

std::string ApplyOpenPrintouts(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  if (value != "0" && value != "1")
    return "VORTAN_OPEN_PRINTOUTS: \"" + value + "\" is not 0 or 1; using the start's default";
  s.openPrintouts = value == "1";
  return "";
}

std::string ApplyDebug(HostSettings& s, const std::string&, const std::string&) {
  s.debug = true;
  return "";
}

std::string ApplyFontFolder(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  s.fontFolder = Absolute(value, s.startFolder);
  return "";
}

std::string ApplyDrive(HostSettings& s, const std::string& name, const std::string& value) {
  if (!value.empty()) s.drives[name.back()] = Absolute(value, s.startFolder);
  return "";
}

std::string ApplyMaxFloat(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  const bool digits = value.size() <= 2 && value.find_first_not_of("0123456789") == std::string::npos;
  const int n = digits ? std::stoi(value) : 0;
  if (n < 2 || n > 24)
    return "VORTAN_MAX_FLOAT: \"" + value + "\" is not 2 to 24; using " + std::to_string(s.maxFloat);
  s.maxFloat = n;
  return "";
}

std::string ApplyGauge(HostSettings& s, const std::string&, const std::string& value) {
  if (value.empty()) return "";
  const std::size_t comma = value.find(',');
  const auto number = [](const std::string& v) {
    return !v.empty() && v.size() <= 3 && v.find_first_not_of("0123456789") == std::string::npos
               ? std::stoi(v)
               : 0;
  };
  const int stitches = comma == std::string::npos ? 0 : number(value.substr(0, comma));
  const int rows = comma == std::string::npos ? 0 : number(value.substr(comma + 1));
  if (stitches < 1 || rows < 1) {
    return "VORTAN_GAUGE: \"" + value + "\" is not STITCHES,ROWS; using " + std::to_string(s.gaugeStitches) +
           "," + std::to_string(s.gaugeRows);
  }
  s.gaugeStitches = stitches;
  s.gaugeRows = rows;
  return "";
}

// clang-format off
constexpr std::array kRows{
    SettingRow{"VORTAN_DRIVE_x", "the folder drive letter x (A to Z) stands for (`A:ROSE.KD`)",
               "C: is the folder the program was started in; other letters are unavailable", ApplyDrive},
    SettingRow{"VORTAN_PRINTER", "where printouts go: a device or file the bytes are appended to (`/dev/usb/lp0`, `/dev/lp0`, a file), a `.pdf` or `.png` path, or `lp:QUEUE` (see Printing)",
               "`VORTAN.PRN` and `VORTAN-001.pdf`, ... in the current folder", ApplyPrinter},
    SettingRow{"VORTAN_PAPER", "the paper printouts are rendered on: `letter` or `a4`", "US Letter", ApplyPaper},
    SettingRow{"VORTAN_OPEN_PRINTOUTS", "`1` opens each finished chart (its PDF, or the first PNG page) in the system's viewer, `0` opens none",
               "opened when started from the launcher or the Start menu; a terminal or batch start opens none", ApplyOpenPrintouts},
    SettingRow{"VORTAN_MAX_FLOAT", "the longest float, in stitches, that \"U\" and `--floats` let pass (2 to 24)", "7", ApplyMaxFloat},
    SettingRow{"VORTAN_GAUGE", "the stitches and rows to 10 cm that \"J\" and `--preview` draw the fabric at (`28,36`)", "`30,40`", ApplyGauge},
    SettingRow{"VORTAN_MOUSE", "`0` hides the mouse from the program, `1` offers it", "the window's mouse is used", ApplyMouse},
    SettingRow{"VORTAN_DEBUG", "set: the window and sound libraries' own messages reach the terminal",
               "they are kept off it", ApplyDebug},
    SettingRow{"VORTAN_FONT_DIR", "the folder of the console-data fonts `cp865-8x8.psf.gz` and `cp850-8x8.psf.gz`",
               "`" VORTAN_FONT_DIR "`", ApplyFontFolder},
    SettingRow{"SDL_RENDER_DRIVER", "SDL's hint for drawing the window through the graphics processor (`opengl`)",
               "software drawing", nullptr},
    SettingRow{"SDL_FRAMEBUFFER_ACCELERATION", "SDL's hint that goes with it (`1`)", "software drawing", nullptr},
    SettingRow{"XDG_STATE_HOME", "the base of the state folder `vortan/`: the knitting view's place per design and the recovery copies of unsaved work",
               "`~/.local/state` (`%LOCALAPPDATA%` on Windows)", nullptr},
};
// clang-format on

// Roff takes backquotes as they are; the manual page sets names in bold instead.
std::string Roff(std::string_view text) {
  std::string out;
  bool bold = false;
  for (const char c : text) {
    if (c == '`') {
      out += bold ? "\\fR" : "\\fB";
      bold = !bold;
    } else if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::span<const SettingRow> SettingsTable() {
  return kRows;
}

std::string SettingsMarkdown() {
  std::string out = "| setting | meaning | default |\n|---|---|---|\n";
  for (const SettingRow& row : kRows) {
    out += "| `" + std::string(row.name) + "` | " + std::string(row.meaning) + " | " +
           std::string(row.defaultText) + " |\n";
  }
  return out;
}

std::string SettingsRoff() {
  std::string out;
  for (const SettingRow& row : kRows) {
    out += ".TP\n.B " + Roff(row.name) + "\n" + Roff(row.meaning) + ".\nDefault: " + Roff(row.defaultText) +
           ".\n";
  }
  return out;
}

}  // namespace vortan
