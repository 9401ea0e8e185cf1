#pragma once

#include "core/app.hpp"

namespace vortan {

// The colour that hand mode off paints.
inline int CurrentColour(const DesignState& d) {
  return !d.handUsesBack ? d.foreColour : d.backColour;
}

// The attachment rule for "5" (left button) and "+" (right button): true
// when the attached key was pushed back instead of painting.
bool PlayAttachedKey(App& app, char paintKey);
// A click of a button with an attached key (buttons 1 left, 2 right) makes
// that key the command key: true when it did.
bool TakeAttachedButtonKey(App& app, int buttons);
// Paints the needle's cell: "5" with the fore colour, "+" with the back
// colour, or, after a mouse click, with what the mouse wrote into the cell.
void PaintCell(App& app, char paintKey);

void ToggleHandMode(App& app);
void SelectFore(App& app);
void SelectBack(App& app);
void SwitchColour(App& app);
// Next window colour; the border is redrawn on both pages.
void CycleWindowColour(App& app);

}  // namespace vortan
