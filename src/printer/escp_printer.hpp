#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "display/console.hpp"
#include "printer/printed_page.hpp"

namespace vortan {

// A 9-pin ESC/P printer on continuous paper, fed one byte at a time. It
// lays dots and characters on pages at true size, each printed line whole on
// one sheet; anything it does not print is skipped by its known length and
// counted. Pages are bounded.
class EscpPrinter {
 public:
  static constexpr int kMaxPages = 1000;
  static constexpr std::size_t kMaxMarks = 4'000'000;

  explicit EscpPrinter(const Glyphs& glyphs, Paper paper = kLetterPaper);

  void Feed(std::string_view bytes);
  void Feed(unsigned char byte);

  // The pages the paper has reached with ink or been ejected from by a
  // form feed; at least one. Called once, at the end of the stream.
  std::vector<PrintedPage> TakePages();
  int PageCount() const;

  // ESC sequences and control codes it did not act on.
  long skipped() const { return skipped_; }
  // Marks past the page or mark limit.
  long dropped() const { return dropped_; }

 private:
  enum class Mode { kText, kEscape, kParams, kColumns, kSkipBytes, kSkipToNul };
  struct Run {
    bool open = false;
    double from = 0;
    double to = 0;
  };

  void Text(unsigned char byte);
  void Escape(unsigned char code);
  void Execute();
  void StartColumns(long count, int dotsPerInch);
  void Column(unsigned char bits);
  void EndColumns();
  void Character(unsigned char code);
  void Reset();
  void CarriageReturn() { head_ = leftMargin_; }
  void FeedPaper(double inches);
  void FormFeed();
  // Before the first ink of a line: a line never crosses a sheet's foot.
  void KeepLineOnSheet();
  int PageOf(double y) const;
  void Place(Mark mark, double y, double top, double bottom);
  void CloseRun(int pin);

  const Glyphs& glyphs_;
  Paper paper_;
  Mode mode_ = Mode::kText;
  unsigned char command_ = 0;
  std::vector<unsigned char> params_;
  std::size_t paramsWanted_ = 0;
  long remaining_ = 0;
  int columnStep_ = 0;
  std::array<Run, 8> runs_{};

  // Horizontal positions in 1/720 inch from the head's first column.
  int head_ = 0;
  int leftMargin_ = 0;
  int rightMargin_ = 0;
  // The current line's top, in inches from the top of the first page.
  double lineTop_ = kTopOfFormInches;
  double lineSpacing_ = 0;
  bool lineKept_ = false;
  int ribbon_ = 0;

  std::vector<PrintedPage> pages_;
  std::size_t marks_ = 0;
  int ejected_ = 0;
  long skipped_ = 0;
  long dropped_ = 0;
};

}  // namespace vortan
