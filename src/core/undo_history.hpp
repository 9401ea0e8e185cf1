#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vortan {

struct ProgramState;

// The history keeps its steps within this, dropping the oldest.
constexpr std::size_t kUndoMemoryLimit = 8u << 20;

struct MarkerCorners {
  bool topSet = false;
  int topRow = 1, topStitch = 1;
  bool endSet = false;
  int endRow = 1, endStitch = 1;
  bool operator==(const MarkerCorners&) const = default;
};

// The design's changes, step by step: only the cells a step changed, in
// runs, with their colours before and after.
class UndoHistory {
 public:
  // Notes the grid and markers a step starts from; nothing when one is open.
  void Open(const ProgramState& s);
  // Ends the open step; a step that changed no cell is not kept.
  void Close(const ProgramState& s);
  bool IsOpen() const { return open_; }
  // Takes back the last step (Redo: puts back the last one taken back). The
  // cell where the step began is given; false when there is none.
  bool Undo(ProgramState& s, int& stitch, int& row);
  bool Redo(ProgramState& s, int& stitch, int& row);
  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  // All the history holds, the starting grid of an open step included.
  std::size_t MemoryBytes() const;

 private:
  struct Run {
    std::uint16_t start;
    std::uint16_t count;
  };
  struct Step {
    std::vector<Run> runs;
    std::string before, after;
    // A large step keeps its runs and cells deflated here instead.
    std::string packed;
    std::size_t runCount = 0, cellCount = 0;
    MarkerCorners markersBefore, markersAfter;
    std::size_t Bytes() const;
  };
  static void Pack(Step& step);
  // The runs and cells of a packed step as they were before packing.
  static Step Unpacked(const Step& step);
  static void Apply(const Step& step, bool forward, ProgramState& s, int& stitch, int& row);
  // Applies the last step of from and moves it over to to.
  static bool Take(std::deque<Step>& from, std::deque<Step>& to, bool forward, ProgramState& s, int& stitch,
                   int& row);

  bool open_ = false;
  std::string startGrid_;
  MarkerCorners startMarkers_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::size_t stepBytes_ = 0;
};

}  // namespace vortan
