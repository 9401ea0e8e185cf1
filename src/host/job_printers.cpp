#include "host/job_printers.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/host_machine.hpp"
#include "host/job_output.hpp"
#include "host/whole_files.hpp"
#include "printer/card_pdf.hpp"
#include "printer/escp_printer.hpp"
#include "printer/punch_card.hpp"

namespace vortan {

namespace {

constexpr const char kQueuePrefix[] = "lp:";
// A series this long means something is wrong with the folder.
constexpr int kMaxSeries = 100000;

}  // namespace

std::string NoCardNote(int width) {
  std::vector<int> widths;
  for (const CardType* type : {&kCard24, &kCard18, &kCard12}) {
    for (int w : WidthsThatFit(*type)) {
      if (std::find(widths.begin(), widths.end(), w) == widths.end()) widths.push_back(w);
    }
  }
  std::sort(widths.begin(), widths.end());
  std::string text = "no card beside it: the chart is " + std::to_string(width) +
                     " stitches wide, and a card takes a motif ";
  for (std::size_t i = 0; i < widths.size(); ++i)
    text += (i == 0 ? "" : i + 1 == widths.size() ? " or " : ", ") + std::to_string(widths[i]);
  return text + " stitches wide";
}

RenderingPrinter::RenderingPrinter(const Glyphs& glyphs, NameSeries names, PageFormat format, Paper paper,
                                   int dotsPerInch)
    : glyphs_(glyphs), names_(std::move(names)), format_(format), paper_(paper), dotsPerInch_(dotsPerInch) {}

RenderingPrinter::~RenderingPrinter() {
  try {
    EndJob();
  } catch (const MachineError&) {
    // Nobody is left to tell; the raw bytes, if any, are kept elsewhere.
  }
}

void RenderingPrinter::EndJob() {
  written_.clear();
  note_.clear();
  if (job_.empty()) return;
  EscpPrinter printer(glyphs_, paper_);
  printer.Feed(job_);
  job_.clear();
  const std::vector<std::vector<bool>> card = std::move(card_);
  card_.clear();
  const std::string title = std::move(cardTitle_);
  cardTitle_.clear();
  const std::vector<PrintedPage> pages = printer.TakePages();
  if (format_ == PageFormat::kPdf) {
    const std::string path = WriteNextFile([&](const ByteSink& out) { return WritePdf(pages, paper_, out); });
    WriteCardBeside(path, card, title);
    return;
  }
  for (const PrintedPage& page : pages) {
    WriteNextFile([&](const ByteSink& out) { return WritePagePng(page, paper_, dotsPerInch_, out); });
  }
}

std::string RenderingPrinter::WriteNextFile(const std::function<bool(const ByteSink&)>& produce) {
  for (;;) {
    if (next_ > kMaxSeries) throw MachineError{kDeviceFault};
    const std::string path = names_(next_);
    // The name is claimed once the file is made, whether or not it is then written.
    bool claimed = false;
    const bool written = WriteNewFile(path, [&](const ByteSink& out) {
      claimed = true;
      ++next_;
      return produce(out);
    });
    if (!claimed) ++next_;
    if (written) {
      written_.push_back(path);
      return path;
    }
  }
}

void RenderingPrinter::WriteCardBeside(const std::string& path, const std::vector<std::vector<bool>>& motif,
                                       const std::string& title) {
  if (motif.empty()) return;
  const int width = static_cast<int>(motif.front().size());
  const CardType* type = CardForWidth(width);
  if (type == nullptr) {
    note_ = NoCardNote(width);
    return;
  }
  const PunchCard card = BuildPunchCard(motif, *type, kShortestCardRows);
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1,
                                       dot == std::string::npos ? std::string::npos : dot - slash - 1);
  const std::string heading = title.empty() ? stem : title;
  std::string pdf;
  if (!WriteCardPdf(card, paper_, heading, [&pdf](std::string_view bytes) {
        pdf.append(bytes);
        return true;
      })) {
    throw MachineError{kDeviceFault};
  }
  const std::string base = folder + "/" + stem + "-card";
  if (!WriteFilesWhole(
          {OutputOf(base + ".pdf", pdf), OutputOf(base + ".svg", PunchCardSvg(card, heading))})) {
    throw MachineError{kDeviceFault};
  }
  written_.push_back(base + ".pdf");
  written_.push_back(base + ".svg");
}

void TeePrinter::Write(std::string_view bytes) {
  try {
    raw_->Write(bytes);
  } catch (const MachineError&) {
    // A printout that failed on the printer is not rendered either.
    rendered_->DiscardJob();
    throw;
  }
  rendered_->Write(bytes);
}

void QueuePrinter::EndJob() {
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  job_.clear();
  SpoolJob(queue_, program_, timeoutMs_, job);
}

void TeePrinter::EndJob() {
  raw_->EndJob();
  rendered_->EndJob();
}

std::unique_ptr<PrinterSink> MakePrinterSink(const HostSettings& settings, const Glyphs& glyphs,
                                             const std::string& lpProgram) {
  const Paper paper = PaperNamed(settings.paper);
  const std::string& printer = settings.printer;
  if (printer.rfind(kQueuePrefix, 0) == 0) {
    return std::make_unique<QueuePrinter>(printer.substr(sizeof kQueuePrefix - 1), lpProgram);
  }
  if (const std::optional<PageFormat> format = PageFormatOf(printer)) {
    return std::make_unique<RenderingPrinter>(
        glyphs, [printer](int n) { return SeriesPath(printer, n); }, *format, paper);
  }
  if (!printer.empty()) return std::make_unique<FilePrinter>(printer);
  const std::string folder = settings.startFolder;
  auto rendered = std::make_unique<RenderingPrinter>(
      glyphs,
      [folder](int n) {
        char name[32];
        std::snprintf(name, sizeof name, "VORTAN-%03d.pdf", n);
        return folder + "/" + name;
      },
      PageFormat::kPdf, paper);
  return std::make_unique<TeePrinter>(std::make_unique<FilePrinter>(PrinterPath(settings)),
                                      std::move(rendered));
}

}  // namespace vortan
