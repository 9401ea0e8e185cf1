#include "core/undo_history.hpp"

#include <zlib.h>

#include <cstring>

#include "core/state.hpp"

namespace vortan {

namespace {

bool ShownByWindow(const FrameState& f, int cell) {
  const int row = cell / kGridSize + 1, stitch = cell % kGridSize + 1;
  return stitch >= f.frameFirstStitch && stitch <= f.frameLastStitch && row >= f.frameFirstRow &&
         row <= f.frameLastRow;
}

// Steps smaller than this stay as they are: packing would save little.
constexpr std::size_t kPackFrom = 2048;

}  // namespace

std::size_t UndoHistory::Step::Bytes() const {
  return sizeof(Step) + runs.capacity() * sizeof(Run) + before.capacity() + after.capacity() +
         packed.capacity();
}

void UndoHistory::Pack(Step& step) {
  const std::size_t runBytes = step.runs.size() * sizeof(Run);
  if (runBytes + 2 * step.before.size() < kPackFrom) return;
  // Runs as gaps from the end of the one before: small, repeating numbers.
  std::vector<Run> gaps = step.runs;
  for (std::size_t i = gaps.size() - 1; i > 0; --i)
    gaps[i].start =
        static_cast<std::uint16_t>(gaps[i].start - (step.runs[i - 1].start + step.runs[i - 1].count));
  std::string plain(runBytes, '\0');
  std::memcpy(plain.data(), gaps.data(), runBytes);
  plain += step.before;
  plain += step.after;
  // zlib counts in uLong, 32 bits on Windows; an undo step is far smaller.
  uLongf length = compressBound(static_cast<uLong>(plain.size()));
  std::string packed(length, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()),
                Z_BEST_SPEED) != Z_OK ||
      length >= plain.size())
    return;
  packed.resize(length);
  packed.shrink_to_fit();
  step.packed = std::move(packed);
  step.runCount = step.runs.size();
  step.cellCount = step.before.size();
  // Emptied and given back: a plain assignment could keep the buffers.
  step.runs.clear();
  step.runs.shrink_to_fit();
  step.before.clear();
  step.before.shrink_to_fit();
  step.after.clear();
  step.after.shrink_to_fit();
}

UndoHistory::Step UndoHistory::Unpacked(const Step& step) {
  const std::size_t runBytes = step.runCount * sizeof(Run);
  std::string plain(runBytes + 2 * step.cellCount, '\0');
  uLongf length = static_cast<uLongf>(plain.size());
  Step out;
  // What was deflated here inflates whole; anything else leaves no runs.
  if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &length,
                 reinterpret_cast<const Bytef*>(step.packed.data()),
                 static_cast<uLong>(step.packed.size())) != Z_OK ||
      length != plain.size())
    return out;
  out.runs.resize(step.runCount);
  std::memcpy(out.runs.data(), plain.data(), runBytes);
  for (std::size_t i = 1; i < out.runs.size(); ++i)
    out.runs[i].start =
        static_cast<std::uint16_t>(out.runs[i].start + out.runs[i - 1].start + out.runs[i - 1].count);
  out.before = plain.substr(runBytes, step.cellCount);
  out.after = plain.substr(runBytes + step.cellCount);
  out.markersBefore = step.markersBefore;
  out.markersAfter = step.markersAfter;
  return out;
}

void UndoHistory::Open(const ProgramState& s) {
  if (open_) return;
  open_ = true;
  startGrid_ = s.design.designGrid;
  startMarkers_ = MarkersOf(s.design);
}

void UndoHistory::Close(const ProgramState& s) {
  if (!open_) return;
  open_ = false;
  const std::string& grid = s.design.designGrid;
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
  step.markersAfter = MarkersOf(s.design);
  Pack(step);
  for (const Step& gone : redo_) stepBytes_ -= gone.Bytes();
  redo_.clear();
  stepBytes_ += step.Bytes();
  undo_.push_back(std::move(step));
  while (MemoryBytes() > kUndoMemoryLimit && undo_.size() > 1) {
    stepBytes_ -= undo_.front().Bytes();
    undo_.pop_front();
  }
}

void UndoHistory::Apply(const Step& packedOrNot, bool forward, ProgramState& s, int& stitch, int& row) {
  const Step unpacked = packedOrNot.packed.empty() ? Step{} : Unpacked(packedOrNot);
  const Step& step = packedOrNot.packed.empty() ? packedOrNot : unpacked;
  if (step.runs.empty()) {
    stitch = s.frame.needleStitch;
    row = s.frame.needleRow;
    return;
  }
  const std::string& cells = forward ? step.after : step.before;
  std::size_t from = 0;
  for (const Run& r : step.runs) {
    s.design.designGrid.replace(r.start, r.count, cells, from, r.count);
    from += r.count;
  }
  // Markers the user set since stay unless the step itself moved them.
  if (step.markersBefore != step.markersAfter)
    SetMarkers(s.design, forward ? step.markersAfter : step.markersBefore);
  // The first changed cell the window shows, else the first changed cell.
  int shown = step.runs.front().start;
  for (auto r = step.runs.begin(); r != step.runs.end() && !ShownByWindow(s.frame, shown); ++r) {
    for (int cell = r->start; cell < r->start + r->count; ++cell) {
      if (ShownByWindow(s.frame, cell)) {
        shown = cell;
        break;
      }
    }
  }
  row = shown / kGridSize + 1;
  stitch = shown % kGridSize + 1;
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
