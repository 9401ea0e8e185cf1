#pragma once

#include <optional>
#include <string>

namespace vortan {

struct App;

// A recovery copy of unsaved work: the whole design as Save writes it, a
// text of the rest (name, markers, view) and when it was made ("yy/mm/dd hh:mm").
struct RecoveryCopy {
  std::string design;
  std::string details;
  std::string time;
  bool SameWork(const RecoveryCopy& other) const {
    return design == other.design && details == other.details;
  }
};

// Where the copies of unsaved work for the folder the program was started
// in are kept: each running program keeps one of its own, and offers only
// those of programs that have ended.
class RecoveryStore {
 public:
  virtual ~RecoveryStore() = default;
  // The next copy of this folder whose program has ended, newest first,
  // checked as a unit and held for this program until it is set aside, taken
  // or the next is asked for; none when none is left. One that is damaged is
  // set aside on the way, with a line on standard error.
  virtual std::optional<RecoveryCopy> Kept() = 0;
  // Moves the copy Kept returned aside, where nothing offers it again, and
  // returns the name of its text there; damaged, it says so on standard error.
  virtual std::string SetAside(bool damaged) = 0;
  // The copy Kept returned becomes this program's own: newer copies replace
  // it, Remove removes it.
  virtual void Take() = 0;
  // Keeps a newer copy; it may be written on a thread of the store's own,
  // so that no key waits for it.
  virtual void Keep(const RecoveryCopy& copy) = 0;
  // Keeps the copy before the program ends: returns once it is on the disc.
  virtual void KeepNow(const RecoveryCopy& copy) = 0;
  // Removes this program's own copy, never another's.
  virtual void Remove() = 0;
};

// How the running program keeps its copy up to date.
struct RecoveryKeeping {
  RecoveryStore* store = nullptr;  // none: no copy is kept
  // The program's copy of its work as it stands, without the time.
  RecoveryCopy (*build)(App&) = nullptr;
  bool kept = false;         // the store holds a copy of this work
  RecoveryCopy last;         // what it holds
  double typedAt = 0;        // when the user last typed
  double changedAt = -1;     // when the work first differed from the copy; -1 while it does not
  double lookedAt = -1e300;  // when the work was last compared with the copy
  bool lookSkipped = false;  // a look came too soon after the last one
};

// The user typed a key.
void NoteTypedKey(App& app);
// Compares the work with the kept copy at most a few times a second, and
// hands a new copy over once the user has typed nothing for a while after a
// change, or a change has waited long enough; removes the copy once the
// design is saved.
void KeepRecoveryCopyIfDue(App& app);
// Seconds until KeepRecoveryCopyIfDue has something to do; a negative
// number when nothing is due.
double RecoveryCopyDueIn(App& app);
// Writes the copy of unsaved work at once, for a program about to be ended.
void KeepRecoveryCopyNow(App& app);
// The user ended the program knowingly: no copy is kept.
void DropRecoveryCopy(App& app);
// The time a copy made now is of.
std::string RecoveryTimeNow(App& app);

}  // namespace vortan
