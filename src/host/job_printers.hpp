#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/console.hpp"
#include "host/host_settings.hpp"
#include "host/printer_sink.hpp"
#include "printer/page_output.hpp"
#include "printer/printed_page.hpp"

namespace vortan {

// Why a punch card chart of that width has no card beside it: the widths a card takes.
std::string NoCardNote(int width);

// The name of the n-th file of a series, from 1.
using NameSeries = std::function<std::string(int n)>;

// Each printout rendered as the emulated printer puts it on paper: a PDF, or
// a PNG a page, each file under the next free name of the series; an
// existing file is never overwritten.
class RenderingPrinter : public PrinterSink {
 public:
  RenderingPrinter(const Glyphs& glyphs, NameSeries names, PageFormat format, Paper paper,
                   int dotsPerInch = 300);
  // A printout still open is rendered as far as it came.
  ~RenderingPrinter() override;
  RenderingPrinter(const RenderingPrinter&) = delete;
  RenderingPrinter& operator=(const RenderingPrinter&) = delete;

  void Write(std::string_view bytes) override { job_.append(bytes); }
  // A PDF printout of a punch card chart gets its card beside it: NAME-card.pdf
  // and NAME-card.svg, when the chart's width fits a card, headed with the design's name.
  void AttachCard(const std::vector<std::vector<bool>>& motif, const std::string& designName) override {
    card_ = motif;
    cardTitle_ = designName;
  }
  void EndJob() override;
  // The chart's files, then its card's.
  std::vector<std::string> JobPlaces() const override { return written_; }
  std::vector<std::string> JobViewable() const override {
    if (written_.empty()) return {};
    return {written_.front()};
  }
  std::string JobNote() const override { return note_; }
  // Forgets the open printout, as when it failed on the way.
  void DiscardJob() {
    job_.clear();
    card_.clear();
    cardTitle_.clear();
  }

 private:
  // The name the file took.
  std::string WriteNextFile(const std::function<bool(const ByteSink&)>& produce);
  void WriteCardBeside(const std::string& path, const std::vector<std::vector<bool>>& motif,
                       const std::string& title);

  Glyphs glyphs_;
  NameSeries names_;
  PageFormat format_;
  Paper paper_;
  int dotsPerInch_;
  std::string job_;
  std::vector<std::string> written_;
  std::vector<std::vector<bool>> card_;
  std::string cardTitle_;
  std::string note_;
  int next_ = 1;
};

// Each printout sent raw to a print queue through the system's lp, started
// without a shell with the bytes on its standard input. No queue: lp's
// default. A missing lp or a refused job is error 25, an lp that hangs 24.
class QueuePrinter : public PrinterSink {
 public:
  explicit QueuePrinter(std::string queue, std::string program = "lp", int timeoutMs = 30000)
      : queue_(std::move(queue)), program_(std::move(program)), timeoutMs_(timeoutMs) {}

  void Write(std::string_view bytes) override { job_.append(bytes); }
  void EndJob() override;
  std::vector<std::string> JobPlaces() const override { return {"lp:" + queue_}; }

 private:
  std::string queue_;
  std::string program_;
  int timeoutMs_;
  std::string job_;
};

// The raw bytes to one printer, each printout also rendered by another.
class TeePrinter : public PrinterSink {
 public:
  TeePrinter(std::unique_ptr<PrinterSink> raw, std::unique_ptr<RenderingPrinter> rendered)
      : raw_(std::move(raw)), rendered_(std::move(rendered)) {}

  void Write(std::string_view bytes) override;
  void EndJob() override;
  // The rendered files: the raw bytes only add to a running record.
  std::vector<std::string> JobPlaces() const override { return rendered_->JobPlaces(); }
  void AttachCard(const std::vector<std::vector<bool>>& motif, const std::string& designName) override {
    rendered_->AttachCard(motif, designName);
  }
  std::vector<std::string> JobViewable() const override { return rendered_->JobViewable(); }
  std::string JobNote() const override { return rendered_->JobNote(); }

 private:
  std::unique_ptr<PrinterSink> raw_;
  std::unique_ptr<RenderingPrinter> rendered_;
};

// The printer VORTAN_PRINTER names: "lp:QUEUE" a print queue, a path ending
// in .pdf or .png rendered printouts, any other path a device or a file the
// raw bytes are appended to. Unset: the raw bytes to VORTAN.PRN and each
// printout to VORTAN-001.pdf, VORTAN-002.pdf, ... in the start folder.
std::unique_ptr<PrinterSink> MakePrinterSink(const HostSettings& settings, const Glyphs& glyphs,
                                             const std::string& lpProgram = "lp");

}  // namespace vortan
