#pragma once

#include "core/app.hpp"

namespace vortan {

// "U": shows or hides the long floats; row 25 tells how many there are until the next key.
void ToggleFloatMarks(App& app);
// Puts the marks where the design has long floats now and takes off those no
// longer due, over the frame or Otherview; after every command's pass.
void RefreshFloatMarks(App& app);
// Takes every mark off the screen, for a picture that is kept (Otherview's
// copy back to the whole-design page); the next refresh puts them back.
void TakeOffFloatMarks(App& app);
// Row 25 back to the status line once the next key came after the notice.
void EndFloatNotice(App& app);

}  // namespace vortan
