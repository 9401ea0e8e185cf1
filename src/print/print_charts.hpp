#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/app.hpp"

namespace vortan {

// What one printout is asked to cover.
struct ChartRequest {
  bool printBlock = false;  // the marked block, else the design's section
  int section = 0;          // 1, 2 or 3: the design's stitches 1-60, 61-120 or 121-180
  char mode = 0;            // the drawing's mode; 0 asks for it
};

// One entry of the print menu: its key, the words after the key in the menu
// line, the name the batch --print gives it, and what it prints. A new chart
// is one row here and its own printing code.
struct PrintEntry {
  char letter;
  std::string_view menuText;
  std::string_view batchName;  // "" for an entry that prints no chart
  int listedAt;                // the name's place where the batch names are listed
  bool asksSection;            // a whole-design printout asks which section
  // Carries the entry out; true when a printout was started.
  bool (*run)(App& app, const ChartRequest& request);
};

std::span<const PrintEntry> PrintEntries();
// The entry for a batch chart name, or null.
const PrintEntry* EntryForBatchName(std::string_view name);
// The batch chart names, as a sentence lists them: "colour, punch, mylar or drawing".
std::string BatchChartNames();

}  // namespace vortan
