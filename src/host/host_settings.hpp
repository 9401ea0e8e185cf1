#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vortan {

// The host's settings: where DOS drives and the printer are, and how the
// window behaves. Built from the process environment by main, or by hand in tests.
struct HostSettings {
  std::string startFolder;             // absolute; the current folder and, by default, drive C:
  std::map<char, std::string> drives;  // upper-case letter -> absolute host folder
  std::string printer;                 // host device or file, or lp:QUEUE; empty: VORTAN.PRN in startFolder
  std::string paper = "letter";        // of rendered printouts: "letter" or "a4"
  std::string fontFolder;              // of the console fonts
  bool mouse = true;                   // the window's mouse is offered to the program
  bool debug = false;                  // the libraries' own messages reach the terminal
  int maxFloat = 7;                    // a float longer than this many stitches is long
  int gaugeStitches = 30, gaugeRows = 40;  // to 10 cm, for the fabric preview
  std::string homeFolder;                  // the user's home, from which printout places are told; "" none
  // Each finished chart opened in the system's viewer; unset: the start decides.
  std::optional<bool> openPrintouts;
  std::vector<std::string> warnings;  // one line for each value that could not be taken
  std::set<char> readOnlyDrives;      // drives the program only reads (the motif library)
};

using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Reads every setting of the settings table through lookup; relative folders
// are taken from startFolder.
HostSettings ReadHostSettings(const EnvLookup& lookup, const std::string& startFolder);

// The settings of this process: its environment and its working folder.
HostSettings HostSettingsFromProcess();

// Drive L: is the motif library installed with the program, in the first of
// the folders that has a library/ folder, read-only; unless VORTAN_DRIVE_L says otherwise.
void AddLibraryDrive(HostSettings& settings, const std::vector<std::string>& dataFolders);

// The host path the printer output goes to.
std::string PrinterPath(const HostSettings& settings);

}  // namespace vortan
