#include "autos/auto_loader.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "autos/auto_file.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// Loads the lines as TEST.AUT, answering `reports` error messages with a key.
int LoadLines(Session& s, const std::vector<std::string>& lines, int reports) {
  s.folder().write("TEST.AUT", FileOf(lines));
  for (int i = 0; i < reports; ++i) {
    s.host().AddPause();  // the reporter drops keys typed before it
    s.host().AddKey("x");
  }
  const int result = LoadAutoFile(s.app(), "TEST.AUT");
  EXPECT_EQ(s.host().KeysLeft(), 0U) << "fewer error reports than expected";
  return result;
}

struct LoaderCase {
  std::vector<std::string> lines;
  int reports;
  std::function<void(const ProgramState&)> check;
};

void CheckCases(const std::vector<LoaderCase>& cases) {
  for (const LoaderCase& c : cases) {
    Session s;
    s.start();
    EXPECT_EQ(LoadLines(s, c.lines, c.reports), 0) << c.lines.front();
    c.check(s.state());
  }
}

const std::string& Text(const ProgramState& s, int n) {
  return s.autos.autoTexts[static_cast<std::size_t>(n)];
}
const std::string& Comment(const ProgramState& s, int n) {
  return s.autos.autoComments[static_cast<std::size_t>(n)];
}
bool Defined(const ProgramState& s, int n) {
  return s.autos.autoDefined[static_cast<std::size_t>(n)];
}

TEST(AutoLoader, AutosAndTheirComments) {
  CheckCases({
      {{"My autos", "!BUFSIZE=6K", "!AUTO-F02 fill a row (demo)", "{>10 (ten to the right)", "5",
        "!AUTO-END"},
       0,
       [](const ProgramState& s) {
         EXPECT_TRUE(Defined(s, 2));
         EXPECT_EQ(Comment(s, 2), "fill a row (demo)");
         EXPECT_EQ(Text(s, 2), "{>10 5");
         EXPECT_EQ(s.autos.autoBufferSize, 6144);
         EXPECT_EQ(s.autos.autoBufferUsed, 6);
         EXPECT_FALSE(Defined(s, 1));
       }},
      {{"just text", "more text"},
       0,
       [](const ProgramState& s) {
         for (int n = 1; n <= 10; ++n) EXPECT_FALSE(Defined(s, n));
       }},
      {{"!auto-f03 my comment", "  abc  ", "de"},
       0,
       [](const ProgramState& s) {
         EXPECT_EQ(Comment(s, 3), "my comment");
         EXPECT_EQ(Text(s, 3), "abcde");
       }},
      {{"   !AUTO-F10   ", "x"},
       0,
       [](const ProgramState& s) {
         EXPECT_TRUE(Defined(s, 10));
         EXPECT_EQ(Comment(s, 10), "");
         EXPECT_EQ(Text(s, 10), "x");
       }},
      {{"!AUTO-F05 !lock! sub-auto", "a"},
       0,
       [](const ProgramState& s) { EXPECT_EQ(Comment(s, 5), "!LOCK!"); }},
      {{"!AUTO-F04", "abc", "!AUTO-END", "!AUTO-F04", "de"},
       0,
       [](const ProgramState& s) {
         EXPECT_EQ(Text(s, 4), "de");
         EXPECT_EQ(s.autos.autoBufferUsed, 2);
       }},
      {{"!AUTO-F01", "a", "!USA-DATE", "b", "!AUTO-F02", "c", "!AUTO-END", "not collected"},
       0,
       [](const ProgramState& s) {
         EXPECT_EQ(Text(s, 1), "ab");
         EXPECT_EQ(Text(s, 2), "c");
         EXPECT_TRUE(s.autos.usaDate);
       }},
      {{"!AUTO-F01", "(whole line comment)", "ab(c)de", "a(b)c(d)e", "ab(cd", "x)"},
       0,
       [](const ProgramState& s) { EXPECT_EQ(Text(s, 1), "abdeaceabx)"); }},
  });
}

TEST(AutoLoader, FaultyLinesAreReportedOneAtATime) {
  CheckCases({
      {{"!", "!ABC", "!ABCDEFGH"}, 3, [](const ProgramState&) {}},
      {{"!AUTO-F3", "x", "!AUTO-F11", "!AUTO-F00", "y"},
       3,
       [](const ProgramState& s) {
         for (int n = 1; n <= 10; ++n) EXPECT_FALSE(Defined(s, n));
         EXPECT_EQ(s.autos.autoBufferUsed, 0);
       }},
      {{"!AUTO-F01", "a", "!AUTO-F3", "b"}, 1, [](const ProgramState& s) { EXPECT_EQ(Text(s, 1), "ab"); }},
      {{"!AUTO-F01", "a", "!AUTO-END (done)", "b"},
       1,
       [](const ProgramState& s) { EXPECT_EQ(Text(s, 1), "a"); }},
      {{"!USA-DATES"}, 1, [](const ProgramState& s) { EXPECT_FALSE(s.autos.usaDate); }},
      {{"!usa-date (for the US)"}, 0, [](const ProgramState& s) { EXPECT_TRUE(s.autos.usaDate); }},
      {{"!BUFSIZE=10", "!AUTO-F01", "12345", "678901", "abc", "!AUTO-F02", "xy"},
       1,
       [](const ProgramState& s) {
         EXPECT_TRUE(Defined(s, 1));
         EXPECT_EQ(Text(s, 1), "");
         EXPECT_EQ(Text(s, 2), "xy");
         EXPECT_EQ(s.autos.autoBufferUsed, 8);
       }},
  });
}

TEST(AutoLoader, BufferSizeValues) {
  struct Size {
    std::string line;
    int size;
    int reports;
  };
  const Size sizes[] = {
      {"!BUFSIZE=10K", 10240, 0},  {"!bufsize=8k", 8192, 0},     {"!BUFSIZE=512", 512, 0},
      {"!BUFSIZE=4 096", 4096, 0}, {"!BUFSIZE=1K2", 1024, 0},    {"!BUFSIZE=", 4096, 0},
      {"!BUFSIZE=11K", 4096, 1},   {"!BUFSIZE=20000", 4096, 1},  {"!BUFSIZE=0K", 4096, 1},
      {"!BUFSIZE=K", 4096, 1},     {"!BUFSIZE=10240", 10240, 0}, {"!BUFSIZE=10241", 4096, 1},
  };
  for (const Size& c : sizes) {
    Session s;
    s.start();
    LoadLines(s, {c.line}, c.reports);
    EXPECT_EQ(s.state().autos.autoBufferSize, c.size) << c.line;
  }
}

TEST(AutoLoader, BinaryAndLongLinesAreKeptAsWritten) {
  Session s;
  s.start();
  const std::string binary("\0\x01\xff{\"\x1a", 6);
  LoadLines(s, {"!AUTO-F01", binary, std::string(3000, 'z')}, 0);
  EXPECT_EQ(Text(s.state(), 1), binary + std::string(3000, 'z'));
  LoadLines(s, {"!AUTO-F02", std::string(20000, 'y')}, 1);
  EXPECT_EQ(Text(s.state(), 2), "");
}

TEST(AutoLoader, ALineLongerThanAnyBufferIsTheBufferLimit) {
  CheckCases({
      {{"!BUFSIZE=10K", "!AUTO-F01", std::string(10240, 'a')},
       0,
       [](const ProgramState& s) { EXPECT_EQ(Text(s, 1), std::string(10240, 'a')); }},
      {{"!AUTO-F01", "xy", std::string(10241, 'a'), "b", "!AUTO-F02", "c"},
       1,
       [](const ProgramState& s) {
         EXPECT_EQ(Text(s, 1), "");
         EXPECT_EQ(Text(s, 2), "c");
         EXPECT_EQ(s.autos.autoBufferUsed, 1);
       }},
      {{std::string(2000000, '('), "!AUTO-F03", "d"},
       1,
       [](const ProgramState& s) {
         EXPECT_EQ(Text(s, 3), "d") << "the lines after it are read";
         EXPECT_EQ(s.autos.autoFileLine, 3);
       }},
  });
}

TEST(AutoLoader, FolderPaths) {
  Session s;
  s.start();
  LoadLines(s, {"!DESPATH=", "!AUTPATH=D:\\AUTOS extra words", "!pcxpath=a:"}, 0);
  EXPECT_EQ(s.state().files.designPath, "\\");
  EXPECT_EQ(s.state().files.autoPath, "D:\\AUTOS\\");
  EXPECT_EQ(s.state().files.pcxPath, "a:");
  LoadLines(s, {"!DESPATH=C:\\KNIT\\DESIGNS", "!AUTPATH=B:\\x\\ (the autos)", "!PCXPATH= A:"}, 0);
  EXPECT_EQ(s.state().files.designPath, "C:\\KNIT\\DESIGNS\\");
  EXPECT_EQ(s.state().files.autoPath, "B:\\x\\");
  EXPECT_EQ(s.state().files.pcxPath, "\\");
}

TEST(AutoLoader, LoadingAddsUnlessTheFileClearsAll) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  LoadLines(s, {"!BUFSIZE=900", "!AUTPATH=A:", "!AUTO-F01 one", "abc", "!AUTO-F02", "de"}, 0);
  st.autos.autoValues[4] = "123";
  LoadLines(s, {"!AUTO-F02 two", "xyz"}, 0);
  EXPECT_EQ(Text(st, 1), "abc");
  EXPECT_EQ(Text(st, 2), "xyz");
  EXPECT_EQ(st.autos.autoBufferUsed, 6);
  LoadLines(s, {"!CLEARALL everything", "!AUTO-F03", "q"}, 0);
  EXPECT_FALSE(Defined(st, 1));
  EXPECT_EQ(Text(st, 1), "");
  EXPECT_EQ(Comment(st, 1), "");
  EXPECT_EQ(Text(st, 3), "q");
  EXPECT_EQ(st.autos.autoBufferUsed, 1);
  EXPECT_EQ(st.autos.autoBufferSize, 900);
  EXPECT_EQ(st.files.autoPath, "A:");
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(st.autos.autoValues[static_cast<std::size_t>(d)], "001") << d;
}

TEST(AutoLoader, MissingFileReturnsItsNumberAndChangesNothing) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.autos.autoDefined[1] = true;
  st.autos.autoTexts[1] = "abc";
  st.errorCode = 5;
  EXPECT_EQ(LoadAutoFile(s.app(), "NONE.AUT"), 53);
  EXPECT_EQ(Text(st, 1), "abc");
  EXPECT_EQ(st.autos.playText, "");
  // The channel was closed: the next file opens.
  EXPECT_EQ(LoadLines(s, {"!AUTO-F01", "x"}, 0), 0);
}

struct Shown {
  std::vector<std::string> lines;
  int column;
  std::string text;
};

// Each message as the user sees it while the loader waits for a key.
TEST(AutoLoader, MessagesOnRow25) {
  const Shown cases[] = {
      {{"", "!BUFSIZE=99K"}, 12, "Error in auto file on line 2 - press any key"},
      {{"!BUFSIZE=3", "!AUTO-F01", "1234"}, 15, "Auto buffer limit reached - press any key"},
      {{"a", "b", "!WHATEVER"}, 8, "Unknown auto file command on line 3 - press any key"},
      {std::vector<std::string>(32001, "x"), 14, "Auto file line limit reached - press any key"},
  };
  for (const Shown& c : cases) {
    Session s;
    s.start();
    s.folder().write("TEST.AUT", FileOf(c.lines));
    EXPECT_THROW(LoadAutoFile(s.app(), "TEST.AUT"), InputExhausted);
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, c.column, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(screen.colourAt(25, c.column), 12);
    EXPECT_EQ(screen.text(25, 1, c.column - 1), std::string(static_cast<std::size_t>(c.column - 1), ' '));
  }
}

TEST(AutoLoader, ReadingGoesOnAfterAReportWithContinuing) {
  Session s;
  s.start();
  std::vector<std::string> lines(32005, "");
  lines[0] = "!AUTO-F01";
  lines[1] = "!NOSUCHCMD";
  lines[2] = "ab";
  lines[32000] = "cd";  // line 32001 is not read
  EXPECT_EQ(LoadLines(s, lines, 2), 0);
  EXPECT_EQ(Text(s.state(), 1), "ab");
  EXPECT_EQ(s.state().errorCode, 0);
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 28, 14), "Continuing ...");
  EXPECT_EQ(screen.colourAt(25, 28), 15);
}

TEST(AutoLineText, CommentsAndBlanks) {
  const std::pair<std::string, std::string> comments[] = {
      {"(whole line comment)", ""},
      {"ab(c)de", "abde"},
      {"a(b)c(d)e", "ace"},
      {"ab(cd", "ab"},
      {"(a(b)c)", "c)"},
      {"a)b(c", "a)b"},
      {"((x))y", ")y"},
      {"(", ""},
  };
  for (const auto& [line, left] : comments) EXPECT_EQ(RemoveComments(line), left) << line;
  std::string many;
  for (int i = 0; i < 300000; ++i) many += "(c)";
  EXPECT_EQ(RemoveComments(many + "x"), "x");
  EXPECT_EQ(StripBlanks("   "), "");
  EXPECT_EQ(StripBlanks("  a b  "), "a b");
  EXPECT_EQ(StripBlanks("\ta "), "\ta");
}

}  // namespace
}  // namespace vortan
