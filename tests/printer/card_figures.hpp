#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "printer/punch_card.hpp"

namespace vortan::test {

// The 24-stitch card's holes worked out by hand from its figures in mm: the
// motif's rows 1..L, then 1 and 2, from the top; its stitches mirrored.
struct Circle {
  double x, y, r;
  bool operator<(const Circle& o) const { return y != o.y ? y < o.y : x < o.x; }
};

inline std::vector<Circle> HandWorkedHoles(const Motif& motif, int loopRows) {
  std::vector<Circle> holes;
  const int rows = loopRows + 2;
  const int width = static_cast<int>(motif[0].size());
  for (int row = 0; row < rows; ++row) {
    const double y = 2.5 + 5.0 * row;
    const auto& cells = motif[static_cast<std::size_t>(row % loopRows % static_cast<int>(motif.size()))];
    for (int column = 0; column < 24; ++column) {
      // The leftmost column is the motif's last stitch.
      if (cells[static_cast<std::size_t>(width - 1 - column % width)])
        holes.push_back({19.25 + 4.5 * column, y, 1.75});
    }
    holes.push_back({13.5, y, 1.5});
    holes.push_back({142 - 13.5, y, 1.5});
    if (row < rows - 1) {
      holes.push_back({6.75, 5.0 * (row + 1), 1.75});
      holes.push_back({142 - 6.75, 5.0 * (row + 1), 1.75});
    }
  }
  std::sort(holes.begin(), holes.end());
  return holes;
}

// A grey picture from pdftoppm.
struct Gray {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  bool dark(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           pixels[static_cast<std::size_t>(y) * width + x] < 128;
  }
};

inline Gray ReadPgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Gray g;
  std::string magic;
  int max = 0;
  in >> magic >> g.width >> g.height >> max;
  in.get();
  g.pixels.resize(static_cast<std::size_t>(g.width) * g.height);
  in.read(reinterpret_cast<char*>(g.pixels.data()), static_cast<std::streamsize>(g.pixels.size()));
  return g;
}

// Page n of a PDF at the resolution, or an empty picture.
inline Gray RenderPdfPage(const std::string& pdf, int page, int dpi) {
  const std::string prefix = pdf + "-page";
  const std::string command = "pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                              " -l " + std::to_string(page) + " -singlefile '" + pdf + "' '" + prefix + "'";
  if (std::system(command.c_str()) != 0) return {};
  return ReadPgm(prefix + ".pgm");
}

}  // namespace vortan::test
