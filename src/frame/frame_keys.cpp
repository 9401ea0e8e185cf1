#include "frame/frame_keys.hpp"

#include <array>
#include <string_view>

#include "core/keys.hpp"
#include "frame/otherview.hpp"
#include "frame/painting.hpp"
#include "frame/progress_view.hpp"
#include "frame/steps.hpp"

namespace vortan {

namespace {

constexpr int kTabSize = 5;

struct FrameMove {
  std::string_view key;
  void (*run)(App&);
};

void EdgeUpAndStep(App& app) {
  MoveToWindowTop(app);
  StepNorth(app);
}
void EdgeDownAndStep(App& app) {
  MoveToWindowBottom(app);
  StepSouth(app);
}
void EdgeLeftAndStep(App& app) {
  MoveToWindowLeft(app);
  StepWest(app);
}
void EdgeRightAndStep(App& app) {
  MoveToWindowRight(app);
  StepEast(app);
}
void EnterOtherviewInAuto(App& app) {
  if (app.state.autos.autoPlaying) EnterOtherview(app);
}

// clang-format off
const std::array kFrameMoves = {
    FrameMove{"8",       StepNorth},
    FrameMove{"^",       StepNorth},
    FrameMove{"2",       StepSouth},
    FrameMove{"V",       StepSouth},
    FrameMove{"6",       StepEast},
    FrameMove{">",       StepEast},
    FrameMove{"4",       StepWest},
    FrameMove{"<",       StepWest},
    FrameMove{"7",       [](App& a) { StepDiagonal(a, -1, -1); }},
    FrameMove{"9",       [](App& a) { StepDiagonal(a, 1, -1); }},
    FrameMove{"1",       [](App& a) { StepDiagonal(a, -1, 1); }},
    FrameMove{"3",       [](App& a) { StepDiagonal(a, 1, 1); }},
    FrameMove{"\x1e",    EdgeUpAndStep},
    FrameMove{"\x1f",    EdgeDownAndStep},
    FrameMove{"\x11",    EdgeLeftAndStep},
    FrameMove{"\x10",    EdgeRightAndStep},
    FrameMove{kPgUpKey,  MoveToWindowTop},
    FrameMove{kPgDnKey,  MoveToWindowBottom},
    FrameMove{kHomeKey,  MoveToWindowLeft},
    FrameMove{kEndKey,   MoveToWindowRight},
    FrameMove{".",       MoveToMidFrame},
    FrameMove{kLeftKey,  [](App& a) { TabLeft(a, kTabSize); }},
    FrameMove{kRightKey, [](App& a) { TabRight(a, kTabSize); }},
    FrameMove{kUpKey,    [](App& a) { TabUp(a, kTabSize); }},
    FrameMove{kDownKey,  [](App& a) { TabDown(a, kTabSize); }},
    FrameMove{"O",       EnterOtherview},
    FrameMove{"\r",      ShowProgressView},
    FrameMove{"$",       EnterOtherviewInAuto},
};
// clang-format on

}  // namespace

bool FrameKey(App& app, const std::string& key) {
  if (key == "5" || key == "+") {
    if (!PlayAttachedKey(app, key[0])) PaintCell(app, key[0]);
    return true;
  }
  for (const FrameMove& m : kFrameMoves) {
    if (m.key == key) {
      m.run(app);
      return true;
    }
  }
  return false;
}

}  // namespace vortan
