#include "core/recovery.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "core/window_title.hpp"

namespace vortan {

namespace {

constexpr double kQuietSeconds = 2;
constexpr double kLongestWait = 30;
// The work is compared with the copy at most this often (32 KB each time).
constexpr double kLookInterval = 0.25;

double Now(App& app) {
  return app.console.Host().Now();
}

}  // namespace

void NoteTypedKey(App& app) {
  app.recovery.typedAt = Now(app);
}

std::string RecoveryTimeNow(App& app) {
  return app.machine.FormatNow("yy/mm/dd") + " " + app.machine.TimeText().substr(0, 5);
}

void KeepRecoveryCopyIfDue(App& app) {
  RecoveryKeeping& r = app.recovery;
  if (r.store == nullptr || r.build == nullptr) return;
  const double now = Now(app);
  if (app.state.design.designSaved) {
    if (r.kept) {
      r.store->Remove();
      r.kept = false;
      r.last = {};
      SetTitlePart(app, "recovered", "");
    }
    r.changedAt = -1;
    return;
  }
  // A stroke of the mouse is work going on, as typing is.
  if (app.state.mouse.mouseButtons != 0) r.typedAt = now;
  r.lookSkipped = now - r.lookedAt < kLookInterval;
  if (r.lookSkipped) return;
  r.lookedAt = now;
  RecoveryCopy copy = r.build(app);
  if (r.kept && copy.SameWork(r.last)) {
    r.changedAt = -1;
    return;
  }
  if (r.changedAt < 0) r.changedAt = now;
  if (now - r.typedAt < kQuietSeconds && now - r.changedAt < kLongestWait) return;
  copy.time = RecoveryTimeNow(app);
  r.store->Keep(copy);
  r.last = std::move(copy);
  r.kept = true;
  r.changedAt = -1;
}

double RecoveryCopyDueIn(App& app) {
  const RecoveryKeeping& r = app.recovery;
  if (r.store == nullptr || r.build == nullptr || app.state.design.designSaved) return -1;
  const double now = Now(app);
  const double nextLook = r.lookedAt + kLookInterval;
  if (r.lookSkipped) return std::max(0.0, nextLook - now);
  if (r.changedAt < 0) return -1;
  const double due = std::min(r.typedAt + kQuietSeconds, r.changedAt + kLongestWait);
  return std::max({0.0, due - now, nextLook - now});
}

void KeepRecoveryCopyNow(App& app) {
  RecoveryKeeping& r = app.recovery;
  if (r.store == nullptr || r.build == nullptr || app.state.design.designSaved) return;
  RecoveryCopy copy = r.build(app);
  copy.time = RecoveryTimeNow(app);
  r.store->KeepNow(copy);
}

void DropRecoveryCopy(App& app) {
  RecoveryKeeping& r = app.recovery;
  if (r.store == nullptr) return;
  if (r.kept) r.store->Remove();
  r.kept = false;
}

}  // namespace vortan
