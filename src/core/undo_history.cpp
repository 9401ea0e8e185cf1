#include "core/undo_history.hpp"

#include "core/state.hpp"

namespace vortan {

namespace {

MarkerCorners MarkersOf(const ProgramState& s) {
  return {s.topMarkerSet, s.topMarkerRow, s.topMarkerStitch,
          s.endMarkerSet, s.endMarkerRow, s.endMarkerStitch};
}

void SetMarkers(ProgramState& s, const MarkerCorners& m) {
  s.topMarkerSet = m.topSet;
  s.topMarkerRow = m.topRow;
  s.topMarkerStitch = m.topStitch;
  s.endMarkerSet = m.endSet;
  s.endMarkerRow = m.endRow;
  s.endMarkerStitch = m.endStitch;
}

}  // namespace

std::size_t UndoHistory::Step::Bytes() const {
  return sizeof(Step) + runs.capacity() * sizeof(Run) + before.capacity() + after.capacity();
}

void UndoHistory::Open(const ProgramState& s) {
  if (open_) return;
  open_ = true;
  startGrid_ = s.designGrid;
  startMarkers_ = MarkersOf(s);
}

void UndoHistory::Close(const ProgramState& s) {
  if (!open_) return;
  open_ = false;
  const std::string& grid = s.designGrid;
  if (grid == startGrid_) return;
  Step step;
  for (std::size_t i = 0; i < grid.size();) {
    if (grid[i] == startGrid_[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < grid.size() && grid[end] != startGrid_[end]) ++end;
    step.runs.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(end - i)});
    step.before.append(startGrid_, i, end - i);
    step.after.append(grid, i, end - i);
    i = end;
  }
  step.runs.shrink_to_fit();
  step.before.shrink_to_fit();
  step.after.shrink_to_fit();
  step.markersBefore = startMarkers_;
  step.markersAfter = MarkersOf(s);
  for (const Step& gone : redo_) stepBytes_ -= gone.Bytes();
  redo_.clear();
  stepBytes_ += step.Bytes();
  undo_.push_back(std::move(step));
  while (MemoryBytes() > kUndoMemoryLimit && undo_.size() > 1) {
    stepBytes_ -= undo_.front().Bytes();
    undo_.pop_front();
  }
}

void UndoHistory::Apply(const Step& step, bool forward, ProgramState& s, int& stitch, int& row) {
  const std::string& cells = forward ? step.after : step.before;
  std::size_t from = 0;
  for (const Run& r : step.runs) {
    s.designGrid.replace(r.start, r.count, cells, from, r.count);
    from += r.count;
  }
  // Markers the user set since stay unless the step itself moved them.
  if (step.markersBefore != step.markersAfter)
    SetMarkers(s, forward ? step.markersAfter : step.markersBefore);
  const int first = step.runs.front().start;
  row = first / kGridSize + 1;
  stitch = first % kGridSize + 1;
}

bool UndoHistory::Take(std::deque<Step>& from, std::deque<Step>& to, bool forward, ProgramState& s,
                       int& stitch, int& row) {
  if (from.empty()) return false;
  Apply(from.back(), forward, s, stitch, row);
  to.push_back(std::move(from.back()));
  from.pop_back();
  return true;
}

bool UndoHistory::Undo(ProgramState& s, int& stitch, int& row) {
  return Take(undo_, redo_, false, s, stitch, row);
}

bool UndoHistory::Redo(ProgramState& s, int& stitch, int& row) {
  return Take(redo_, undo_, true, s, stitch, row);
}

std::size_t UndoHistory::MemoryBytes() const {
  return stepBytes_ + startGrid_.capacity();
}

}  // namespace vortan
