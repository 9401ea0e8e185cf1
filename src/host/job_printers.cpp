#include "host/job_printers.hpp"

#include <cstdio>
#include <vector>

#include "printer/escp_printer.hpp"

namespace vortan {

namespace {

constexpr const char kQueuePrefix[] = "lp:";

}  // namespace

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
  if (job_.empty()) return;
  EscpPrinter printer(glyphs_, paper_);
  printer.Feed(job_);
  job_.clear();
  const std::vector<PrintedPage> pages = printer.TakePages();
  if (format_ == PageFormat::kPdf) {
    WriteNextFile([&](const ByteSink& out) { return WritePdf(pages, paper_, out); });
    return;
  }
  for (const PrintedPage& page : pages) {
    WriteNextFile([&](const ByteSink& out) { return WritePagePng(page, paper_, dotsPerInch_, out); });
  }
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
