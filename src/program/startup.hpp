#pragma once

#include "core/app.hpp"

namespace vortan {

// The whole program: start-up, the command loop, the end. Ends by throwing
// ProgramEnd; RunMain turns every end into an exit code.
void Main(App& app);
int RunMain(App& app);
// Start-up up to the command loop (steps that build both pages), with the
// work recovered or the design the start was asked to open.
void StartUp(App& app);
void InitialiseState(App& app);
void BuildFrameScreen(App& app);
void BuildOtherviewPage(App& app);
void BuildNeedleImages(App& app);

}  // namespace vortan
