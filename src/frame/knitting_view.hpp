#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app.hpp"
#include "frame/knitting_model.hpp"

namespace vortan {

// Text rows of the knitting view: the current row of the chart, the needle
// numbers under it, the runs and the key line.
constexpr int kKnitCurrentRow = 11;
constexpr int kKnitRowsAhead = 5;
constexpr int kKnitRowsKnitted = 3;
constexpr int kKnitNeedleRow = 16;
constexpr int kKnitRunsHeading = 17;
constexpr int kKnitFirstRunsRow = 18;
constexpr int kKnitRunsLines = 7;
constexpr int kKnitRunsWidth = 78;

// A needle's label on the needle row: its text and first column.
struct NeedleLabel {
  int offset;  // stitches right of the first one
  int needle;
  int column;
  std::string text;
};
// The labels under the chart: every needle, else every second, fifth, tenth
// ... needle counted from the centre, the first step whose labels fit
// without touching; the two end needles too where they find room.
// On the knit side the labels lie mirrored, as the cells do.
std::vector<NeedleLabel> NeedleLabels(const KnitRange& range, int firstNeedle, bool knitSide = false);

// Draws the whole view on the active page: the big row number, the chart
// rows, the needles, the runs and the key line.
void DrawKnittingView(App& app, const KnitRange& range, const KnitPlace& place);
void DrawKnittingKeyLine(Console& con);
// The view's part of the window title, after the design's name: " - row 37 of 150".
std::string KnittingTitle(const KnitRange& range, const KnitPlace& place);
// The face the view shows, as its header says it.
std::string_view FaceText(const KnitPlace& place);

}  // namespace vortan
