#pragma once

#include <string>
#include <vector>

#include "printer/printed_page.hpp"

namespace vortan {

// A motif as the card carries it: rows[0] is row 1, the first the machine
// reads; in each row the stitches from stitch 1; true where a hole is punched.
using Motif = std::vector<std::vector<bool>>;

// A card of domestic punch card machines: its stitches across and the pitch
// of its pattern holes in mm.
struct CardType {
  int stitches;
  double holePitch;
};

// The 24-stitch card of the standard-gauge machines, pitch 4.5 mm, the
// needle pitch of a standard-gauge bed; the 18- and 12-stitch cards of the
// wider gauges span the same 108 mm (18 x 6.0, 12 x 9.0).
inline constexpr CardType kCard24{24, 4.5};
inline constexpr CardType kCard18{18, 6.0};
inline constexpr CardType kCard12{12, 9.0};

// The card with that many stitches; null for another number.
const CardType* CardWithStitches(int stitches);
// The first of the 24-, 18- and 12-stitch cards that a motif of that width
// repeats across; null when none does.
const CardType* CardForWidth(int width);
// The motif widths that repeat across the card: the divisors of its stitches.
std::vector<int> WidthsThatFit(const CardType& type);
// "1, 2, 3, 4, 6, 8, 12 or 24".
std::string WidthsText(const CardType& type);

// Brother's notes for its 24-stitch punch card machines: a card joined into a
// loop needs at least 36 rows to turn smoothly in the reader
// (alessandrina.com, "Brother KMs: punchcards and their use", 2015, and its
// December 2017 notes: "the minimum length required for the card to roll
// smoothly within the reader when joined ... (at least 36 rows)").
inline constexpr int kShortestCardRows = 36;
inline constexpr int kMostCardRows = 1000;

// Figures of the common 24-stitch card in mm, as the data of two independent
// open card makers give them and as the arithmetic of the card confirms: 142 wide, rows 5.0 apart with
// the first row's centre 2.5 from the top; the 24 pattern holes 3.5 across,
// centred on the card (the first centre 19.25 = (142 - 23 x 4.5) / 2 from
// the left edge); joining (clip) holes 3.5 across, 6.75 in from each side,
// one at every row boundary from 5.0 down; feed (sprocket) holes 3.0 across,
// 13.5 in from each side, one on every row's centre line; the corners stepped
// in by 2.0 above and below a full-width band from 22.0 to 22.0 short of
// the bottom, so that the joined ends pass the reader. The ends overlap by
// two rows when the card is joined.
inline constexpr double kCardWidth = 142.0;
inline constexpr double kRowPitch = 5.0;
inline constexpr double kFirstRowCentre = 2.5;
inline constexpr double kPatternHole = 3.5;
inline constexpr double kClipHole = 3.5;
inline constexpr double kClipInset = 6.75;
inline constexpr double kFirstClip = 5.0;
inline constexpr double kFeedHole = 3.0;
inline constexpr double kFeedInset = 13.5;
inline constexpr double kCornerStep = 2.0;
inline constexpr double kCornerLength = 22.0;
inline constexpr int kOverlapRows = 2;

enum class HoleKind { kPattern, kClip, kFeed };

// A hole's centre and diameter in mm from the card's top-left corner.
struct CardHole {
  double x;
  double y;
  double diameter;
  HoleKind kind;
};

// A point of the card's outline in mm.
struct CardPoint {
  double x;
  double y;
};

struct PunchCard {
  CardType type;
  int motifRows = 0;            // L: the rows the joined loop reads round
  std::vector<int> rowNumbers;  // each physical row's motif row, from the top: 1..L, 1, 2
  double height = 0;            // (L + 2) x 5.0
  std::vector<CardPoint> outline;
  std::vector<CardHole> holes;
};

// The card of a motif whose width divides the card's stitches (the caller
// checks), repeated across and down until the loop reads at least minRows
// rows, then rows 1 and 2 again for the overlap. The stitches run in mirror
// order: the motif's last stitch on the left, as the punch card chart prints.
PunchCard BuildPunchCard(const Motif& motif, const CardType& type, int minRows);

// One document in mm: the outline and every hole as circles on a cut layer,
// the row numbers on a layer of their own.
// The design's name, when given, heads its title; no text is on the cut layer.
std::string PunchCardSvg(const PunchCard& card, const std::string& designName = "");

// A part of the card on one sheet of paper: its rows (from 0) and where the
// card's top-left corner stands on the sheet, in mm.
struct CardSheet {
  int firstRow;
  int endRow;  // one past the last
  double left;
  double top;
};

// Where the card goes on sheets of the paper at true size, in whole rows.
std::vector<CardSheet> CardSheets(const PunchCard& card, const Paper& paper);

// Margins of a card sheet in mm: the heading above, the scale bar below.
inline constexpr double kSheetTopMargin = 22.0;
inline constexpr double kSheetBottomMargin = 24.0;
inline constexpr double kScaleBarLength = 50.0;

}  // namespace vortan
