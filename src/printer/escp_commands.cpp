#include "printer/escp_commands.hpp"

#include <array>

namespace vortan {

namespace {

struct Entry {
  unsigned char code;
  EscCommand command;
};

using A = EscAction;

// clang-format off
constexpr Entry kEntries[] = {
  {'@', {A::kReset, 0, 0}},        {'O', {A::kNothing, 0, 0}},     {'8', {A::kNothing, 0, 0}},
  {'9', {A::kNothing, 0, 0}},      {'l', {A::kLeftMargin, 1, 0}},  {'Q', {A::kRightMargin, 1, 0}},
  {'A', {A::kSpacing72, 1, 0}},    {'3', {A::kSpacing216, 1, 0}},  {'0', {A::kFixedSpacing, 0, 27}},
  {'1', {A::kFixedSpacing, 0, 21}}, {'2', {A::kFixedSpacing, 0, 36}}, {'J', {A::kMicroFeed, 1, 0}},
  {'r', {A::kRibbon, 1, 0}},       {'K', {A::kBitImage, 2, 60}},   {'L', {A::kBitImage, 2, 120}},
  {'Y', {A::kBitImage, 2, 120}},   {'Z', {A::kBitImage, 2, 240}},  {'*', {A::kBitImageMode, 3, 0}},
  {'^', {A::kSkipColumns, 3, 0}},  {'(', {A::kSkipCounted, 3, 0}}, {'&', {A::kSkipGlyphs, 3, 0}},
  {'B', {A::kSkipList, 0, 17}},    {'D', {A::kSkipList, 0, 33}},   {'b', {A::kSkipList, 1, 17}},
  {'C', {A::kPageLength, 1, 0}},
  // Type styles, character sets, tabs, positions and feeds this printer leaves out.
  {'!', {A::kSkip, 1, 0}}, {'#', {A::kSkip, 0, 0}}, {'%', {A::kSkip, 1, 0}}, {'+', {A::kSkip, 1, 0}},
  {'-', {A::kSkip, 1, 0}}, {'/', {A::kSkip, 1, 0}}, {'4', {A::kSkip, 0, 0}}, {'5', {A::kSkip, 0, 0}},
  {'6', {A::kSkip, 0, 0}}, {'7', {A::kSkip, 0, 0}}, {':', {A::kSkip, 3, 0}}, {'<', {A::kSkip, 0, 0}},
  {'=', {A::kSkip, 0, 0}}, {'>', {A::kSkip, 0, 0}}, {'?', {A::kSkip, 2, 0}}, {'E', {A::kSkip, 0, 0}},
  {'F', {A::kSkip, 0, 0}}, {'G', {A::kSkip, 0, 0}}, {'H', {A::kSkip, 0, 0}}, {'I', {A::kSkip, 1, 0}},
  {'M', {A::kSkip, 0, 0}}, {'N', {A::kSkip, 1, 0}}, {'P', {A::kSkip, 0, 0}}, {'R', {A::kSkip, 1, 0}},
  {'S', {A::kSkip, 1, 0}}, {'T', {A::kSkip, 0, 0}}, {'U', {A::kSkip, 1, 0}}, {'W', {A::kSkip, 1, 0}},
  {'X', {A::kSkip, 3, 0}}, {'a', {A::kSkip, 1, 0}}, {'c', {A::kSkip, 2, 0}}, {'e', {A::kSkip, 2, 0}},
  {'f', {A::kSkip, 2, 0}}, {'g', {A::kSkip, 0, 0}}, {'h', {A::kSkip, 1, 0}}, {'i', {A::kSkip, 1, 0}},
  {'j', {A::kSkip, 1, 0}}, {'k', {A::kSkip, 1, 0}}, {'m', {A::kSkip, 1, 0}}, {'p', {A::kSkip, 1, 0}},
  {'q', {A::kSkip, 1, 0}}, {'s', {A::kSkip, 1, 0}}, {'t', {A::kSkip, 1, 0}}, {'w', {A::kSkip, 1, 0}},
  {'x', {A::kSkip, 1, 0}}, {' ', {A::kSkip, 1, 0}}, {'$', {A::kSkip, 2, 0}}, {'\\', {A::kSkip, 2, 0}},
  {14, {A::kSkip, 0, 0}},  {15, {A::kSkip, 0, 0}},  {25, {A::kSkip, 1, 0}},
};
// clang-format on

constexpr std::array<EscCommand, 256> BuildTable() {
  std::array<EscCommand, 256> table{};
  for (const Entry& entry : kEntries) table[entry.code] = entry.command;
  return table;
}

constexpr std::array<EscCommand, 256> kTable = BuildTable();

}  // namespace

const EscCommand& LookUpEscCommand(unsigned char code) {
  return kTable[code];
}

int BitImageModeDensity(int mode) {
  constexpr int kDensities[] = {60, 120, 120, 240, 80, 72, 90};
  return mode >= 0 && mode < 7 ? kDensities[mode] : 0;
}

}  // namespace vortan
