#include "printer/escp_printer.hpp"

#include <algorithm>
#include <cmath>

#include "printer/escp_commands.hpp"

namespace vortan {

namespace {

constexpr unsigned char kEsc = 27;
constexpr int kUnitsPerInch = 720;
constexpr int kCharacterWidth = kUnitsPerInch / 10;
constexpr int kCarriageColumns = 80;
constexpr int kTabColumns = 8;
constexpr double kPinPitch = 1.0 / 72.0;
constexpr double kDotRadius = kDotDiameterInches / 2;
constexpr int kGlyphSize = 8;
// A glyph's pixel is one pin row high and an eighth of the character cell wide.
constexpr double kGlyphPixelWidth = 1.0 / 80.0;
// Dots closer than their diameter merge into one run.
constexpr double kRunJoin = kDotDiameterInches - 1e-9;
// What one pass of the head covers: eight pins.
constexpr double kLineHeight = 8 * kPinPitch;

double Inches(int units) {
  return static_cast<double>(units) / kUnitsPerInch;
}

// Bytes a column takes in a 24-pin or 48-pin ESC * mode.
int BytesPerColumn(int mode) {
  if (mode >= 64) return 6;
  if (mode >= 32) return 3;
  return 1;
}

}  // namespace

EscpPrinter::EscpPrinter(const Glyphs& glyphs, Paper paper) : glyphs_(glyphs), paper_(paper) {
  Reset();
}

void EscpPrinter::Feed(std::string_view bytes) {
  for (char c : bytes) Feed(static_cast<unsigned char>(c));
}

void EscpPrinter::Feed(unsigned char byte) {
  switch (mode_) {
    case Mode::kText:
      Text(byte);
      return;
    case Mode::kEscape:
      Escape(byte);
      return;
    case Mode::kParams:
      params_.push_back(byte);
      if (params_.size() == paramsWanted_) Execute();
      return;
    case Mode::kColumns:
      Column(byte);
      if (--remaining_ == 0) EndColumns();
      return;
    case Mode::kSkipBytes:
      if (--remaining_ == 0) mode_ = Mode::kText;
      return;
    case Mode::kSkipToNul:
      if (byte == 0 || --remaining_ == 0) mode_ = Mode::kText;
      return;
  }
}

void EscpPrinter::Text(unsigned char byte) {
  switch (byte) {
    case kEsc:
      mode_ = Mode::kEscape;
      return;
    case '\r':
      CarriageReturn();
      return;
    case '\n':
    case '\v':
      CarriageReturn();
      FeedPaper(lineSpacing_);
      return;
    case '\f':
      FormFeed();
      return;
    case '\b':
      if (head_ - kCharacterWidth >= leftMargin_) head_ -= kCharacterWidth;
      return;
    case '\t': {
      const int tab = kTabColumns * kCharacterWidth;
      const int next = leftMargin_ + ((head_ - leftMargin_) / tab + 1) * tab;
      if (next < rightMargin_) head_ = next;
      return;
    }
    default:
      break;
  }
  if (byte < 32 || byte == 127) {
    ++skipped_;
    return;
  }
  Character(byte);
}

void EscpPrinter::Escape(unsigned char code) {
  command_ = code;
  const EscCommand& command = LookUpEscCommand(code);
  if (command.action == EscAction::kUnknown) {
    // Not a command: only the ESC is dropped, the byte after it is text.
    ++skipped_;
    mode_ = Mode::kText;
    Text(code);
    return;
  }
  params_.clear();
  paramsWanted_ = static_cast<std::size_t>(command.params);
  mode_ = Mode::kParams;
  if (paramsWanted_ == 0) Execute();
}

void EscpPrinter::Execute() {
  const EscCommand& command = LookUpEscCommand(command_);
  mode_ = Mode::kText;
  const auto param = [&](std::size_t i) { return static_cast<int>(params_[i]); };
  const auto count = [&](std::size_t low) { return static_cast<long>(param(low) + 256 * param(low + 1)); };
  const auto skipBytes = [&](long bytes) {
    ++skipped_;
    remaining_ = bytes;
    if (bytes > 0) mode_ = Mode::kSkipBytes;
  };
  switch (command.action) {
    case EscAction::kUnknown:
    case EscAction::kSkip:
      ++skipped_;
      return;
    case EscAction::kNothing:
      return;
    case EscAction::kReset:
      Reset();
      return;
    case EscAction::kLeftMargin:
      if (param(0) * kCharacterWidth < rightMargin_) {
        leftMargin_ = param(0) * kCharacterWidth;
        head_ = std::max(head_, leftMargin_);
      } else {
        ++skipped_;
      }
      return;
    case EscAction::kRightMargin:
      if (param(0) * kCharacterWidth > leftMargin_ && param(0) <= kCarriageColumns) {
        rightMargin_ = param(0) * kCharacterWidth;
      } else {
        ++skipped_;
      }
      return;
    case EscAction::kSpacing72:
      lineSpacing_ = param(0) * kPinPitch;
      return;
    case EscAction::kSpacing216:
      lineSpacing_ = param(0) / 216.0;
      return;
    case EscAction::kFixedSpacing:
      lineSpacing_ = command.value / 216.0;
      return;
    case EscAction::kMicroFeed:
      FeedPaper(param(0) / 216.0);
      return;
    case EscAction::kRibbon: {
      // The colour may also come as its digit.
      const int colour = param(0) >= '0' ? param(0) - '0' : param(0);
      if (colour >= 0 && colour <= 6) {
        ribbon_ = colour;
      } else {
        ++skipped_;
      }
      return;
    }
    case EscAction::kBitImage:
      StartColumns(count(0), command.value);
      return;
    case EscAction::kBitImageMode: {
      const int density = BitImageModeDensity(param(0));
      if (density > 0) {
        StartColumns(count(1), density);
      } else {
        skipBytes(count(1) * BytesPerColumn(param(0)));
      }
      return;
    }
    case EscAction::kSkipColumns:
      skipBytes(2 * count(1));
      return;
    case EscAction::kSkipCounted:
      skipBytes(count(1));
      return;
    case EscAction::kSkipGlyphs:
      skipBytes(param(2) >= param(1) ? 12L * (param(2) - param(1) + 1) : 0);
      return;
    case EscAction::kSkipList:
      ++skipped_;
      remaining_ = command.value;
      mode_ = Mode::kSkipToNul;
      return;
    case EscAction::kPageLength:
      // ESC C 0 n gives the length in inches: one more byte.
      if (params_.size() == 1 && param(0) == 0) {
        paramsWanted_ = 2;
        mode_ = Mode::kParams;
        return;
      }
      ++skipped_;
      return;
  }
}

void EscpPrinter::StartColumns(long count, int dotsPerInch) {
  if (count == 0) return;
  KeepLineOnSheet();
  columnStep_ = kUnitsPerInch / dotsPerInch;
  remaining_ = count;
  mode_ = Mode::kColumns;
}

void EscpPrinter::Column(unsigned char bits) {
  // Columns past the right margin are not printed.
  if (head_ + columnStep_ > rightMargin_) return;
  const double x = kHeadLeftInches + Inches(head_) + kDotRadius;
  for (int pin = 0; pin < 8; ++pin) {
    if ((bits & (0x80 >> pin)) == 0) continue;
    Run& run = runs_[static_cast<std::size_t>(pin)];
    if (run.open && x - run.to < kRunJoin) {
      run.to = x;
      continue;
    }
    CloseRun(pin);
    run = {true, x, x};
  }
  head_ += columnStep_;
}

void EscpPrinter::EndColumns() {
  for (int pin = 0; pin < 8; ++pin) CloseRun(pin);
  mode_ = Mode::kText;
}

void EscpPrinter::CloseRun(int pin) {
  Run& run = runs_[static_cast<std::size_t>(pin)];
  if (!run.open) return;
  run.open = false;
  const double y = lineTop_ + pin * kPinPitch + kDotRadius;
  Mark mark{static_cast<float>(run.from),          static_cast<float>(y),
            static_cast<float>(run.to - run.from), 0,
            static_cast<std::uint8_t>(ribbon_),    false};
  Place(mark, y, y - kDotRadius, y + kDotRadius);
}

void EscpPrinter::Character(unsigned char code) {
  if (head_ + kCharacterWidth > rightMargin_) {
    CarriageReturn();
    FeedPaper(lineSpacing_);
  }
  KeepLineOnSheet();
  const double left = kHeadLeftInches + Inches(head_);
  for (int row = 0; row < kGlyphSize; ++row) {
    const unsigned bits = glyphs_.rows[code][static_cast<std::size_t>(row)];
    const double top = lineTop_ + row * kPinPitch;
    for (int column = 0; column < kGlyphSize;) {
      if ((bits & (0x80u >> column)) == 0) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < kGlyphSize && (bits & (0x80u >> column)) != 0) ++column;
      Mark mark{static_cast<float>(left + start * kGlyphPixelWidth),
                static_cast<float>(top),
                static_cast<float>((column - start) * kGlyphPixelWidth),
                static_cast<float>(kPinPitch),
                static_cast<std::uint8_t>(ribbon_),
                true};
      Place(mark, top, top, top + kPinPitch);
    }
  }
  head_ += kCharacterWidth;
}

void EscpPrinter::Reset() {
  leftMargin_ = 0;
  rightMargin_ = kCarriageColumns * kCharacterWidth;
  lineSpacing_ = 1.0 / 6.0;
  ribbon_ = 0;
  head_ = leftMargin_;
}

void EscpPrinter::FeedPaper(double inches) {
  // Past the last page the paper goes no further, so positions stay bounded.
  lineTop_ = std::min(lineTop_ + inches, (kMaxPages + 1) * paper_.height);
  lineKept_ = false;
}

void EscpPrinter::KeepLineOnSheet() {
  if (lineKept_) return;
  lineKept_ = true;
  // The sheets are cut from the continuous paper between lines: a line that
  // would reach into the foot of its sheet starts the next one at the top of
  // form, and the lines after it keep their spacing from it.
  const int page = PageOf(lineTop_);
  if (lineTop_ + kLineHeight > (page + 1) * paper_.height - kSheetFootInches + 1e-9) {
    lineTop_ = std::min((page + 1) * paper_.height + kTopOfFormInches, (kMaxPages + 1) * paper_.height);
  }
}

void EscpPrinter::FormFeed() {
  const int page = PageOf(lineTop_);
  ejected_ = std::max(ejected_, std::min(page + 1, kMaxPages));
  lineTop_ = std::min((page + 1) * paper_.height + kTopOfFormInches, (kMaxPages + 1) * paper_.height);
  lineKept_ = false;
  CarriageReturn();
}

int EscpPrinter::PageOf(double y) const {
  return static_cast<int>(std::floor(y / paper_.height));
}

void EscpPrinter::Place(Mark mark, double y, double top, double bottom) {
  // Continuous paper: ink across a perforation lands on both pages. The
  // position on the page comes from the exact y: a float far down the roll
  // is too coarse to say which side of a perforation a mark lies.
  const int first = PageOf(top);
  const int last = PageOf(bottom);
  for (int page = first; page <= last; ++page) {
    if (page >= kMaxPages || marks_ >= kMaxMarks) {
      ++dropped_;
      continue;
    }
    if (pages_.size() <= static_cast<std::size_t>(page)) pages_.resize(static_cast<std::size_t>(page) + 1);
    Mark onPage = mark;
    onPage.y = static_cast<float>(y - page * paper_.height);
    pages_[static_cast<std::size_t>(page)].marks.push_back(onPage);
    ++marks_;
  }
}

int EscpPrinter::PageCount() const {
  return std::max({1, ejected_, static_cast<int>(pages_.size())});
}

std::vector<PrintedPage> EscpPrinter::TakePages() {
  // A bit image cut short by the end of the stream still shows its dots.
  if (mode_ == Mode::kColumns) EndColumns();
  const int count = PageCount();
  std::vector<PrintedPage> pages = std::move(pages_);
  pages.resize(static_cast<std::size_t>(count));
  pages_.clear();
  marks_ = 0;
  ejected_ = 0;
  return pages;
}

}  // namespace vortan
