#include "host/printout_delivery.hpp"

#include <emscripten.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

// clang-format off
EM_JS(void, HandPrintoutToPage, (const char* path), {
  if (Module.vortanPrintout) Module.vortanPrintout(UTF8ToString(path));
});
// clang-format on

namespace vortan {

namespace {

// Every file in the folders of the printouts so far: a printout's files are
// those that were not there before it, the punch card beside a chart too.
std::set<std::string> FilesIn(const std::set<std::string>& folders) {
  std::set<std::string> files;
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (entry.is_regular_file(ec)) files.insert(entry.path().string());
    }
  }
  return files;
}

class DownloadingPrinter final : public PrinterSink {
 public:
  explicit DownloadingPrinter(std::unique_ptr<PrinterSink> sink) : sink_(std::move(sink)) {}

  void Write(std::string_view bytes) override { sink_->Write(bytes); }
  void AttachCard(const std::vector<std::vector<bool>>& motif, const std::string& name) override {
    sink_->AttachCard(motif, name);
  }
  std::vector<std::string> JobPlaces() const override { return sink_->JobPlaces(); }
  std::vector<std::string> JobViewable() const override { return sink_->JobViewable(); }
  std::string JobNote() const override { return sink_->JobNote(); }

  void EndJob() override {
    const std::set<std::string> before = FilesIn(folders_);
    sink_->EndJob();
    for (const std::string& place : sink_->JobPlaces()) {
      const std::size_t slash = place.rfind('/');
      if (slash != std::string::npos) folders_.insert(place.substr(0, slash == 0 ? 1 : slash));
    }
    for (const std::string& file : FilesIn(folders_)) {
      if (before.count(file) == 0) Download(file);
    }
  }

 private:
  static void Download(const std::string& path) { HandPrintoutToPage(path.c_str()); }

  std::unique_ptr<PrinterSink> sink_;
  std::set<std::string> folders_;
};

}  // namespace

std::unique_ptr<PrinterSink> DeliverPrintouts(std::unique_ptr<PrinterSink> sink) {
  return std::make_unique<DownloadingPrinter>(std::move(sink));
}

}  // namespace vortan
