#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/session.hpp"

namespace vortan::testing {

// ESC and the bytes after it.
inline std::string Esc(std::initializer_list<int> bytes) {
  std::string s(1, '\x1b');
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
inline std::string Times(std::string_view piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

inline const std::string kCrLf = "\r\n";
inline const std::string kReset = Esc({'@'});
// ESC O, ESC l 0, ESC Q 80.
inline const std::string kPageSetup = Esc({'O'}) + Esc({'l', 0}) + Esc({'Q', 80});
// ESC 8, ESC A 5.
inline const std::string kMylarSpacing = Esc({'8'}) + Esc({'A', 5});
// ESC A 2.
inline const std::string kDrawSpacing = Esc({'A', 2});
// ESC J 1.
inline const std::string kMicroFeed = Esc({'J', 1});

// Five-column cells of the charts.
inline const std::string kOn = Bytes({240, 240, 240, 0, 0});
inline const std::string kOff = Bytes({0, 64, 0, 0, 0});
inline const std::string kSolid = Bytes({192, 192, 192, 192, 192});
inline const std::string kMedium = Bytes({64, 128, 64, 128, 64});
inline const std::string kLight = Bytes({128, 0, 64, 0, 128});
inline const std::string kBlank = Bytes({0, 0, 0, 0, 0});

// A printer stream spelt out, one command or line a row, so that a failing
// comparison shows where the streams part.
inline std::string Spelt(std::string_view b) {
  std::string out;
  auto hex = [&](unsigned char c) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  };
  std::size_t i = 0;
  while (i < b.size()) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    if (c == 27 && i + 1 < b.size()) {
      const char cmd = b[i + 1];
      std::size_t params = std::string_view("lQAJr").find(cmd) != std::string_view::npos ? 1 : 0;
      out += "ESC ";
      out += cmd;
      i += 2;
      if (cmd == 'K' || cmd == 'L') {
        std::size_t n = 0;
        if (i + 1 < b.size())
          n = static_cast<unsigned char>(b[i]) + 256U * static_cast<unsigned char>(b[i + 1]);
        out += " " + std::to_string(n % 256) + " " + std::to_string(n / 256) + " [";
        i += 2;
        for (std::size_t k = 0; k < n && i < b.size(); ++k) hex(static_cast<unsigned char>(b[i++]));
        out += "]";
      }
      for (std::size_t k = 0; k < params && i < b.size(); ++k)
        out += " " + std::to_string(static_cast<unsigned char>(b[i++]));
      out += "\n";
    } else if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
      out += "<CR LF>\n";
      i += 2;
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
      ++i;
    } else {
      out += "<";
      hex(c);
      out.back() = '>';
      ++i;
    }
  }
  return out;
}

#define EXPECT_PRINTED(actual, expected) \
  EXPECT_EQ(::vortan::testing::Spelt(actual), ::vortan::testing::Spelt(expected))

// A started session that has run the keys.
inline void TypeAndRun(Session& s, const std::string& keys) {
  s.type(keys);
  s.run();
}

}  // namespace vortan::testing
