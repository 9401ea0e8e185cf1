#include "host/state_folder.hpp"

#include <stdlib.h>

#include "host/machine_fixture.hpp"

namespace vortan {
namespace {

// The environment of one case, put back afterwards.
class StateFolderTest : public HostMachineTest {
 protected:
  StateFolderTest() {
    for (const char* name : {"XDG_STATE_HOME", "HOME"}) {
      const char* value = getenv(name);
      saved_.push_back({name, value != nullptr, value != nullptr ? value : ""});
    }
  }
  ~StateFolderTest() override {
    for (const Saved& s : saved_) {
      if (s.set) {
        setenv(s.name, s.value.c_str(), 1);
      } else {
        unsetenv(s.name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    bool set;
    std::string value;
  };
  std::vector<Saved> saved_;
};

TEST_F(StateFolderTest, TheBaseDirectoryRulesPickTheFolder) {
  const struct {
    const char* state;  // nullptr: unset
    const char* home;
    std::string folder;
  } cases[] = {
      {"/var/tmp/st", "/home/ann", "/var/tmp/st/vortan"},
      {nullptr, "/home/ann", "/home/ann/.local/state/vortan"},
      {"", "/home/ann", "/home/ann/.local/state/vortan"},
      {"relative/st", "/home/ann", "/home/ann/.local/state/vortan"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    if (c.state != nullptr) {
      setenv("XDG_STATE_HOME", c.state, 1);
    } else {
      unsetenv("XDG_STATE_HOME");
    }
    if (c.home != nullptr) {
      setenv("HOME", c.home, 1);
    } else {
      unsetenv("HOME");
    }
    EXPECT_EQ(StateFolder(), c.folder);
  }
}

TEST_F(StateFolderTest, TextsAreKeptInTheFolderAndNowhereElse) {
  setenv("XDG_STATE_HOME", folder.path().c_str(), 1);
  Machine& m = machine();
  EXPECT_EQ(RaisedError([&] { m.ReadStateFile("knitting/ROSE.knit"); }), kFileNotFound);
  m.WriteStateFile("knitting/ROSE.knit", "row 3\n");
  m.WriteStateFile("knitting/ROSE.knit", "row 4\n");
  EXPECT_EQ(folder.read("vortan/knitting/ROSE.knit"), "row 4\n");
  EXPECT_EQ(m.ReadStateFile("knitting/ROSE.knit"), "row 4\n");
  EXPECT_FALSE(folder.exists("vortan/knitting/ROSE.knit.new"));
  for (const char* name : {"../ESCAPED", "knitting/../../ESCAPED", "/tmp/ESCAPED", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RaisedError([&] { m.WriteStateFile(name, "x"); }), kBadFileName);
  }
  EXPECT_FALSE(folder.exists("ESCAPED"));
  // A file where the folder should be: the text is not kept, and says so.
  folder.write("vortan/blocked", "");
  EXPECT_NE(RaisedError([&] { m.WriteStateFile("blocked/ROSE.knit", "x"); }), 0);
}

}  // namespace
}  // namespace vortan
