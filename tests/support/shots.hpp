#pragma once

#include <memory>
#include <vector>

#include "support/session.hpp"

namespace vortan::testing {

// Copies of the screen, one each time the program waits for a key it does
// not have yet: at every pause in the keys (Session::host().AddPause()) and
// at the end of the keys.
class Shots {
 public:
  explicit Shots(Session& s) {
    s.host().OnIdle([this, &s] { shots_.push_back(std::make_unique<Console>(s.console())); });
  }
  std::size_t size() const { return shots_.size(); }
  ScreenReader screen(std::size_t i, int page = -1) const {
    const Console& con = *shots_.at(i);
    return ScreenReader(con, page < 0 ? con.VisiblePage() : page);
  }

 private:
  std::vector<std::unique_ptr<Console>> shots_;
};

// Types the keys and then waits once, so that a Shots copy is taken there.
inline void TypeThenPause(Session& s, const std::string& keys) {
  s.type(keys);
  s.host().AddPause();
}

}  // namespace vortan::testing
