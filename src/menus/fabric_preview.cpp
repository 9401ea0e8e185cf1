#include "menus/fabric_preview.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "frame/fabric_view.hpp"
#include "frame/whole_page_view.hpp"

namespace vortan {

namespace {

constexpr std::string_view kFabricTitlePart = "fabric";
constexpr int kMostNeedles = 160;  // a V of four pixels
constexpr int kRowStep = 4;

std::string PreviewKey(App& app) {
  // A closed window leaves the view and asks to quit.
  if (app.console.Host().TakeCloseRequest()) {
    PushKey(app, "Q");
    return kEscKey;
  }
  return UpperKey(NextKey(app));
}

// What a key does to the look; false when it leaves the view.
bool TakeKey(const std::string& key, const KnitRange& range, FabricLook& look) {
  if (IsEsc(key)) return false;
  const int needles = FabricNeedles(look);
  const int rows = FabricRows(look);
  // The needles step by the repeat, so a change shows whole repeats more or fewer.
  if (key == kRightKey) look.needles = std::min(kMostNeedles, needles + range.Width());
  if (key == kLeftKey) look.needles = std::max(1, needles - range.Width());
  if (key == kUpKey) look.rows = rows + kRowStep;
  if (key == kDownKey) look.rows = std::max(1, rows - kRowStep);
  if (key == "F") look.purlSide = !look.purlSide;
  if (key == "U") look.floatsShown = !look.floatsShown;
  return true;
}

}  // namespace

void FabricPreviewCommand(App& app) {
  const KnitRange range = KnittedRange(app.state.design);
  FabricLook look;
  look.floatsShown = app.state.floats.floatsShown;
  look.stitchesPer10cm = app.state.gauge.gaugeStitches;
  look.rowsPer10cm = app.state.gauge.gaugeRows;
  WholePageView view(app, kFabricTitlePart);
  for (bool open = true; open;) {
    DrawFabricView(app, range, look);
    view.SetTitle(" - fabric, " + std::to_string(FabricNeedles(look)) + " needles");
    std::string key;
    while ((key = PreviewKey(app)).empty()) IdleBetweenPolls(app);
    open = TakeKey(key, range, look);
  }
  view.Close();
}

}  // namespace vortan
