#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "printer/punch_card.hpp"

namespace vortan {

struct CliOptions {
  bool headless = false;
  bool typeAhead = false;
  bool help = false;
  bool version = false;
  // --desktop [FILE]: work in the documents folder; --open FILE: load the design at start.
  bool desktop = false;
  std::string openFile;
  std::vector<std::string> keys;
  std::string screenshot, textDump, colourDump;
  std::vector<std::string> tail;
  // vortan --convert IN OUT [--cell N] [--grid] [--colours LIST] [--fore N] [--back N]
  bool convert = false;
  std::string convertIn, convertOut;
  int cell = 8;
  bool grid = false;
  std::uint16_t colours = 0xFFFF;  // bit c: a picture's cells may take colour c
  int fore = -1, back = -1;        // also for --print; -1: the design's own
  // vortan --print IN CHART OUT [--section N] [--margin N] [--mode M], with
  // the render's --dpi and --paper; IN and OUT are convertIn and convertOut.
  bool print = false;
  std::string printChart;
  int section = 1;
  int margin = 0;
  char mode = 'M';
  bool paperGiven = false;  // else VORTAN_PAPER decides, as for printouts
  // vortan --card DESIGN OUT [--stitches N] [--width W] [--rows FIRST-LAST]
  // [--min-rows N] [--fore N] [--paper P]; DESIGN and OUT are convertIn and convertOut.
  bool card = false;
  int cardStitches = 24;
  int cardWidth = 0;
  int cardFirstRow = 0, cardLastRow = 0;
  int cardMinRows = kShortestCardRows;
  int cardFore = -1;
  // vortan --floats DESIGN [--max N] [--stitches W]; DESIGN is convertIn.
  bool floats = false;
  int floatMax = 0;  // 0: VORTAN_MAX_FLOAT's
  int floatStitches = 0;
  // vortan --preview DESIGN... OUT [--needles N] [--rows N] [--gauge S,R]; OUT is convertOut.
  bool preview = false;
  std::vector<std::string> previewDesigns;
  int previewNeedles = 0, previewRows = 0;  // 0: as many as fill the screen
  int gaugeStitches = 0, gaugeRows = 0;     // to 10 cm; 0: VORTAN_GAUGE's
  // --render-print IN OUT [--dpi N] [--paper letter|a4]
  std::string renderInput, renderOutput;
  int dpi = 300;
  std::string paper = "letter";
};

extern const std::string kUsage;
// What --version says: the version and the licence.
extern const std::string kVersionText;

// Options come first; the first word that is not one starts the command tail.
// A refusal's text is "OPTION VALUE: REASON", for the line of main.
Result<CliOptions> ParseCli(const std::vector<std::string>& args);
// The command tail as the program reads it: the words joined by blanks.
std::string JoinTail(const std::vector<std::string>& words);

}  // namespace vortan
