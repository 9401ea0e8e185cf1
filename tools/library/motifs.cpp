// The library's motifs, drawn for VORTAN: traditional forms of colour knitting.
#include "motifs.hpp"

#include <cstdlib>
#include <functional>

#include "core/state.hpp"
#include "files/design_format.hpp"

namespace vortan::library {

namespace {

using Rows = std::vector<std::string>;
// A lower bound, not an exact length: Tall stops at the first whole repeat that reaches it, so a
// drawing may run longer.
constexpr int kCardRows = 36;
// The longest run still allowed: 7 stitches of one colour pass, and 8 are broken by Caught.
constexpr int kLongestFloat = 7;

// A motif from a rule: cell (x, y), y from the top, is the contrast colour when it holds.
Rows Rule(int width, int height, const std::function<bool(int, int)>& contrast) {
  // The rule sees only x from 0 to width - 1 and y from 0 to height - 1, never negative. A rule
  // that subtracts must add the modulus back before taking a remainder, as TWILL does with its +
  // 4.
  Rows rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += contrast(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Tiles of one height side by side.
Rows Across(const std::vector<Rows>& tiles) {
  // The first tile sets the height, so the list must hold at least one tile.
  Rows rows = tiles.front();
  for (std::size_t t = 1; t < tiles.size(); ++t) {
    // The remainder starts a shorter tile again from its top; a taller one would lose its lower
    // rows.
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] += tiles[t][r % tiles[t].size()];
  }
  return rows;
}

// Bands of one width one above the other.
Rows Down(const std::vector<Rows>& bands) {
  Rows rows;
  // Rows are copied as they are and widths are not compared, so the caller must pass bands of
  // equal width, such as Band(24, ...) beside three tiles of eight.
  for (const Rows& b : bands) rows.insert(rows.end(), b.begin(), b.end());
  return rows;
}

// A solid or empty band.
Rows Band(int width, int height, bool contrast) {
  return Rows(static_cast<std::size_t>(height),
              std::string(static_cast<std::size_t>(width), contrast ? '#' : '.'));
}

// The motif repeated down to at least the rows a card needs.
Rows Tall(const Rows& motif) {
  // Whole repeats only, so the pattern still joins when the drawing is repeated upwards: 8 rows
  // become 40, 12 become 36, 24 become 48. The motif needs at least one row, or the loop would add
  // nothing and never end.
  Rows rows;
  while (static_cast<int>(rows.size()) < kCardRows) rows.insert(rows.end(), motif.begin(), motif.end());
  return rows;
}

// A 2/2 twill of four dark and four light threads each way (or two and two).
Rows Houndstooth(int half) {
  // Where warp and weft agree the cell is solid, contrast at top left and ground at bottom right;
  // the other two quarters carry diagonals two wide. Those repeat every 4 cells, so half must be
  // even for them to join across the repeat. For half = 2 the rows are "##..", "##.#", "....",
  // ".#..".
  return Rule(half * 2, half * 2, [half](int x, int y) {
    const bool warp = x < half;
    const bool weft = y < half;
    if (warp == weft) return warp;
    return (x + y) % 4 < 2;
  });
}

int Wave(int x, int period, int height) {
  // A triangle wave 0..height over the period.
  const int p = x % period;
  const int half = period / 2;
  // Multiplying before dividing keeps the slope in whole numbers. Wave(x, 8, 3) gives 0, 0, 1, 2,
  // 3, 2, 1, 0 for x from 0 to 7. The period must be at least 2, or half is zero.
  return (p <= half ? p : period - p) * height / half;
}

// A stitch of the other colour in the middle of every run longer than the
// longest float, round the repeat, as a knitter catches a long float with a
// dot ("lice"); a row of one colour has no floats.
std::string Caught(std::string row) {
  const int width = static_cast<int>(row.size());
  // Indexes wrap both ways: in a row of 12, at(-1) is stitch 11 and at(12) is stitch 0.
  auto at = [&](int i) -> char& { return row[static_cast<std::size_t>(((i % width) + width) % width)]; };
  for (bool again = true; again;) {
    again = false;
    // Start where the colour changes, so that no run is cut in two by the row's edge. An empty row
    // stops here as well, before at() would take a remainder by zero.
    int start = 0;
    while (start < width && at(start) == at(start - 1)) ++start;
    if (start == width) return row;
    // One full turn from the change; i and end may pass width, and at() brings them back.
    for (int i = start; i < start + width;) {
      int end = i;
      while (end + 1 < start + width && at(end + 1) == at(i)) ++end;
      if (end - i + 1 > kLongestFloat) {
        // In "#..........#" the ground run is stitches 1 to 10, so stitch 5 turns and leaves runs
        // of 4 and 5. The run is at least 8 long, so the turned stitch has its old colour on both
        // sides and cannot lengthen a neighbouring run.
        char& middle = at((i + end) / 2);
        middle = middle == '#' ? '.' : '#';
        // The halves may still be too long: a run of 19 leaves two of 9, which the next pass
        // splits into fours.
        again = true;
      }
      i = end + 1;
    }
  }
  return row;
}

MotifDrawing Drawn(std::string name, std::string form, Rows rows) {
  // Floats are caught only on the finished row, since joining tiles changes the runs. The blank
  // last row of kStar12 stays blank alone, but beside kSnow12 it becomes part of a long float and
  // gets dots.
  for (std::string& row : rows) row = Caught(row);
  return {std::move(name), std::move(form), std::move(rows)};
}

const Rows kHeart8 = {
    "........", ".##.##..", "#######.", "#######.", ".#####..", "..###...", "...#....", "........",
};
// The figure is 7 stitches wide, centred on the fourth; the empty eighth column parts it from the
// next repeat.
const Rows kStar8 = {
    "...#....", "#..#..#.", ".#.#.#..", "..###...", "#######.", "..###...", ".#.#.#..", "#..#..#.",
};
const Rows kDiamond8 = {
    "...#....", "..###...", ".#####..", "#######.", ".#####..", "..###...", "...#....", "#.....#.",
};
const Rows kCross8 = {
    "#.......", "...#....", "..#.#...", ".#.#.#..", "..#.#...", "...#....", "#.......", "....#...",
};
const Rows kSnow12 = {
    ".....#.....#", "...#.#.#....", "#...###...#.", ".#...#...#..", "..#.###.#...", "...#####....",
    "#####.#####.", "...#####....", "..#.###.#...", ".#...#...#..", "#...###...#.", "...#.#.#....",
};
const Rows kStar12 = {
    "#....#....#.", ".....#......", "..#..#..#...", "...#.#.#....", "....###.....", "#####.#####.",
    "....###.....", "...#.#.#....", "..#..#..#...", ".....#......", "#....#....#.", "............",
};
// The end stitches of the row "#..........#" meet across the repeat as a dot two wide between the
// hearts.
const Rows kHeart12 = {
    "............", "..##...##...", ".####.####..", "#####.#####.", "#####.#####.", ".#########..",
    "..#######...", "...#####....", "....###.....", ".....#......", "#..........#", "............",
};
// The two offset rows near the bottom form a bird's eye band, with a plain row on either side.
const Rows kFlower12 = {
    "............", "....#.#.....", "...#.#.#....", "..#.###.#...", "...##.##....", "..#.###.#...",
    "...#.#.#....", "....#.#.....", "............", "#.#.#.#.#.#.", ".#.#.#.#.#.#", "............",
};
const Rows kKey12 = {
    "############", "#...........", "#.#######.#.", "#.#.....#.#.",
    "#.#.###.#.#.", "#...#.#...#.", "#####.#####.", "............",
};
// Seven rows without edges; the OXO entry adds a line above and below and three ground rows,
// making 12.
const Rows kOxo24 = {
    "...#.......#.......#....", "..#.#.....#.#.....#.#...", ".#...#...#...#...#...#..",
    "#..#..#.#..#..#.#..#..#.", ".#...#...#...#...#...#..", "..#.#.....#.#.....#.#...",
    "...#.......#.......#....",
};

}  // namespace

std::vector<MotifDrawing> Motifs() {
  // Raw drawings, grouped by the width of their repeat. In the wave rules the modulus equals the
  // rule's height, so bands leaving at the bottom come in again at the top.
  const std::vector<MotifDrawing> drawn = {
      // Four stitches.
      {"BIRDSEYE", "bird's eye", Tall(Rule(4, 2, [](int x, int y) { return (x + y) % 2 == 0; }))},
      {"BIRDEYE2", "bird's eye, spaced", Tall(Rule(4, 2, [](int x, int y) { return x == 2 * y; }))},
      {"LICE", "lice (scattered dots)", Tall(Rule(4, 4, [](int x, int y) { return y % 2 == 0 && x == y; }))},
      {"CHECK2", "checks of two", Tall(Rule(4, 4, [](int x, int y) { return (x / 2 + y / 2) % 2 == 0; }))},
      {"STRIPE2", "stripes of two rows", Tall(Rule(4, 4, [](int, int y) { return y < 2; }))},
      {"TWILL", "diagonal twill", Tall(Rule(4, 4, [](int x, int y) { return (x + 4 - y) % 4 < 2; }))},
      {"DOGTOOTH", "dogtooth, small houndstooth", Tall(Houndstooth(2))},
      // Six stitches.
      {"CHECK3", "checks of three", Tall(Rule(6, 6, [](int x, int y) { return (x / 3 + y / 3) % 2 == 0; }))},
      {"STRIPE3", "stripes of three rows", Tall(Rule(6, 6, [](int, int y) { return y < 3; }))},
      {"SPOT6", "spots",
       Tall(Rule(6, 6, [](int x, int y) { return (x == 0 && y == 0) || (x == 3 && y == 3); }))},
      {"DIAMOND6", "small diamonds",
       Tall(Rule(6, 6, [](int x, int y) { return std::abs(x - 2) + std::abs(y - 2) <= 2; }))},
      {"ZIGZAG6", "zigzag, upright",
       Tall(Rule(6, 6, [](int x, int y) { return (x - Wave(y, 6, 3) + 6) % 6 < 2; }))},
      {"STEPS6", "steps", Tall(Rule(6, 6, [](int x, int y) { return (x + y) % 6 < 3 && y % 2 == 0; }))},
      // Eight stitches.
      {"CHECK4", "checks of four", Tall(Rule(8, 8, [](int x, int y) { return (x / 4 + y / 4) % 2 == 0; }))},
      {"HOUNDS", "houndstooth", Tall(Houndstooth(4))},
      {"STRIPE42", "stripes of four and two rows", Tall(Rule(8, 6, [](int, int y) { return y < 4; }))},
      {"DIAMOND8", "diamonds", Tall(kDiamond8)},
      {"HEART8", "small hearts", Tall(kHeart8)},
      {"STAR8", "small stars", Tall(kStar8)},
      {"CROSS8", "peerie, crosses", Tall(kCross8)},
      {"ZIGZAG8", "zigzag", Tall(Rule(8, 4, [](int x, int y) { return (y + Wave(x, 8, 3)) % 4 < 2; }))},
      {"WAVE8", "waves", Tall(Rule(8, 6, [](int x, int y) { return (y + Wave(x, 8, 3)) % 6 < 3; }))},
      // Twelve stitches.
      {"CHECK6", "checks of six", Tall(Rule(12, 12, [](int x, int y) { return (x / 6 + y / 6) % 2 == 0; }))},
      {"SNOW12", "snowflakes", Tall(kSnow12)},
      {"STAR12", "stars", Tall(kStar12)},
      {"HEART12", "hearts", Tall(kHeart12)},
      {"FLOWER12", "peerie, flowers", Tall(kFlower12)},
      {"KEY12", "border, Greek key", Tall(kKey12)},
      {"CHEVRON", "chevrons", Tall(Rule(12, 6, [](int x, int y) { return (y + Wave(x, 12, 5)) % 6 < 3; }))},
      {"DIAMLINE", "diamond outlines",
       Tall(Rule(12, 12, [](int x, int y) { return (std::abs(x - 6) + std::abs(y - 6)) % 6 < 2; }))},
      // Twenty-four stitches.
      {"DIAMOND", "diamonds, large",
       Tall(Rule(24, 24, [](int x, int y) { return (std::abs(x - 12) + std::abs(y - 12)) % 8 < 3; }))},
      {"STAR", "stars and snowflakes", Tall(Across({kStar12, kSnow12}))},
      {"SNOWFLAK", "snowflakes, alternating",
       Tall(Down({Across({kSnow12, kStar12}), Across({kStar12, kSnow12})}))},
      {"HEART", "hearts and stars", Tall(Across({kHeart12, kStar12}))},
      {"ZIGZAG", "zigzag, wide",
       Tall(Rule(24, 8, [](int x, int y) { return (y + Wave(x, 24, 7)) % 8 < 3; }))},
      {"WAVES", "waves, long", Tall(Rule(24, 8, [](int x, int y) { return (y + Wave(x, 12, 4)) % 8 < 4; }))},
      {"PEERIE", "peerie bands",
       Tall(Down({Across({kCross8, kDiamond8, kCross8}), Band(24, 2, false), Band(24, 1, true),
                  Band(24, 2, false)}))},
      {"OXO", "border, OXO", Tall(Down({Band(24, 1, true), kOxo24, Band(24, 1, true), Band(24, 3, false)}))},
      {"BORDER", "border, Greek key and hearts",
       Tall(Down({Across({kKey12, kKey12}), Across({kHeart8, kHeart8, kHeart8})}))},
      {"STRIPES", "stripes, mixed widths",
       Tall(Down({Band(24, 1, true), Band(24, 2, false), Band(24, 3, true), Band(24, 2, false),
                  Band(24, 1, true), Band(24, 3, false)}))},
      {"CHECKS", "checks and bird's eye",
       Tall(Rule(24, 12, [](int x, int y) { return (x / 6 + y / 6) % 2 == 0 ? true : (x + y) % 2 == 0; }))},
      {"FAIRISLE", "stars between peeries",
       Tall(Down({Across({kDiamond8, kCross8, kDiamond8}), Across({kStar12, kFlower12})}))},
  };
  std::vector<MotifDrawing> motifs;
  // Each entry passes through Drawn here, so a new motif in the list needs no float check of its
  // own.
  for (const MotifDrawing& m : drawn) motifs.push_back(Drawn(m.name, m.form, m.rows));
  return motifs;
}

std::string MotifFile(const MotifDrawing& m) {
  ProgramState s;
  // The whole grid is ground first, since the loop below sets only contrast cells; filling it
  // later would wipe the motif.
  s.design.designGrid.assign(kGridCells, static_cast<char>(kGround));
  s.design.foreColour = kContrast;
  s.design.backColour = kGround;
  const int rows = static_cast<int>(m.rows.size());
  // With 36 rows, r = 35 lands on row index kGridSize and r = 0 on kGridSize - 35, so a drawing
  // must not have more than kGridSize rows. It is placed once, not repeated over the grid.
  for (int r = 0; r < rows; ++r) {
    const std::string& row = m.rows[static_cast<std::size_t>(r)];
    for (std::size_t x = 0; x < row.size(); ++x) {
      // The drawing's bottom row is row 1, the grid's last row index.
      if (row[x] == '#')
        SetCellColour(s.design, static_cast<int>(x) + 1, kGridSize - (rows - 1 - r), kContrast);
    }
  }
  // The header comes first and is given the full grid size, not the motif's; the cells follow it
  // directly.
  return DesignHeaderBytes(s, kGridSize, kGridSize, 1, 1) + s.design.designGrid;
}

}  // namespace vortan::library
