#include "host/job_printers.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "host/errno_map.hpp"
#include "host/fd_output.hpp"
#include "host/posix_machine.hpp"
#include "host/whole_files.hpp"
#include "printer/card_pdf.hpp"
#include "printer/escp_printer.hpp"
#include "printer/punch_card.hpp"

extern char** environ;

namespace vortan {

namespace {

constexpr int kFileTimeoutMs = 10000;
// A series this long means something is wrong with the folder.
constexpr int kMaxSeries = 100000;
constexpr const char kQueuePrefix[] = "lp:";

[[noreturn]] void ThrowPrinterErrno(int err) {
  throw MachineError{ErrnoToError(err, ErrnoContext::kPrinter)};
}

// Waits for the child to end, at most until the deadline; true when it
// ended with status 0.
bool ChildSucceeded(pid_t child, std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      throw MachineError{kDeviceTimeout};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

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
  written_.clear();
  if (job_.empty()) return;
  EscpPrinter printer(glyphs_, paper_);
  printer.Feed(job_);
  job_.clear();
  const std::vector<std::vector<bool>> card = std::move(card_);
  card_.clear();
  const std::vector<PrintedPage> pages = printer.TakePages();
  if (format_ == PageFormat::kPdf) {
    const std::string path = WriteNextFile([&](const ByteSink& out) { return WritePdf(pages, paper_, out); });
    WriteCardBeside(path, card);
    return;
  }
  for (const PrintedPage& page : pages) {
    WriteNextFile([&](const ByteSink& out) { return WritePagePng(page, paper_, dotsPerInch_, out); });
  }
}

void RenderingPrinter::WriteCardBeside(const std::string& path, const std::vector<std::vector<bool>>& motif) {
  if (motif.empty()) return;
  const CardType* type = CardForWidth(static_cast<int>(motif.front().size()));
  if (type == nullptr) return;
  const PunchCard card = BuildPunchCard(motif, *type, kShortestCardRows);
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1,
                                       dot == std::string::npos ? std::string::npos : dot - slash - 1);
  std::string pdf;
  if (!WriteCardPdf(card, paper_, stem, [&pdf](std::string_view bytes) {
        pdf.append(bytes);
        return true;
      })) {
    throw MachineError{kDeviceFault};
  }
  const std::string base = folder + "/" + stem + "-card";
  if (!WriteFilesWhole({OutputOf(base + ".pdf", pdf), OutputOf(base + ".svg", PunchCardSvg(card))})) {
    throw MachineError{kDeviceFault};
  }
}

std::string RenderingPrinter::WriteNextFile(const std::function<bool(const ByteSink&)>& produce) {
  std::string path;
  int fd = -1;
  // Creating the file exclusively claims the name, so nothing is overwritten.
  for (; fd < 0; ++next_) {
    if (next_ > kMaxSeries) throw MachineError{kDeviceFault};
    path = names_(next_);
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) ThrowPrinterErrno(errno);
  }
  int err = 0;
  const bool produced = produce([&](std::string_view bytes) {
    err = WriteAllWithin(fd, bytes, kFileTimeoutMs);
    return err == 0;
  });
  if (close(fd) != 0 && err == 0) err = errno;
  if (produced && err == 0) {
    written_.push_back(path);
    return path;
  }
  unlink(path.c_str());
  if (err != 0) ThrowPrinterErrno(err);
  throw MachineError{kDeviceFault};
}

void QueuePrinter::EndJob() {
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  job_.clear();
  std::vector<std::string> words = {program_};
  if (!queue_.empty()) words.insert(words.end(), {"-d", queue_});
  words.insert(words.end(), {"-o", "raw"});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int feed[2];
  if (pipe2(feed, O_CLOEXEC) != 0) throw MachineError{kDeviceFault};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, feed[0], STDIN_FILENO);
  // lp tells the request id on its output; the program's screen is no place for it.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, program_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(feed[0]);
  if (spawned != 0) {
    close(feed[1]);
    throw MachineError{kDeviceFault};
  }
  fcntl(feed[1], F_SETFL, O_NONBLOCK);
  const int err = WriteAllWithin(feed[1], job, timeoutMs_);
  close(feed[1]);
  const bool succeeded =
      ChildSucceeded(child, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_));
  if (err != 0 || !succeeded) throw MachineError{kDeviceFault};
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
