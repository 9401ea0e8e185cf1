#pragma once

#include <optional>
#include <string>

#include "core/app.hpp"
#include "core/recovery.hpp"
#include "files/design_format.hpp"

namespace vortan {

// The work a recovery copy holds, read and checked whole.
struct RecoveredWork {
  DesignHeader header;  // the colours
  std::string cells;
  std::string name;
  MarkerCorners markers;
  int needleRow = 166, needleStitch = 16, firstRow = 151, firstStitch = 1;
};

// The copy of the work as it stands: the whole design as Save writes it,
// and the name, markers and view as text.
RecoveryCopy BuildRecoveryCopy(App& app);
// At start-up, before the title: offers the copy kept for this folder and
// returns the work when the user takes it. Declined, the copy is set aside;
// damaged, it is set aside unoffered.
std::optional<RecoveredWork> OfferRecoveryCopy(App& app);
// Puts the work back exactly, marked unsaved, once the screens are built,
// and draws it.
void PutBackRecoveredWork(App& app, const RecoveredWork& work);

}  // namespace vortan
