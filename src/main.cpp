// Picks the host from the options, builds the program and runs it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "core/app.hpp"
#include "display/png_writer.hpp"
#include "display/screen_reader.hpp"
#include "files/picture_import.hpp"
#include "host/batch_machine.hpp"
#include "host/cli.hpp"
#include "host/console_font.hpp"
#include "host/dos_names.hpp"
#include "host/headless_host.hpp"
#include "host/host_machine.hpp"
#include "host/host_settings.hpp"
#include "host/install_layout.hpp"
#include "host/installed_machine.hpp"
#include "host/job_printers.hpp"
#include "host/modules.hpp"
#include "host/printout_delivery.hpp"
#include "host/process_start.hpp"
#include "host/program_launch.hpp"
#include "host/recovery_store.hpp"
#include "host/render_print.hpp"
#include "host/start_folder.hpp"
#include "host/state_folder.hpp"
#include "host/whole_files.hpp"
#include "printer/page_output.hpp"
#include "program/card_command.hpp"
#include "program/convert_command.hpp"
#include "program/floats_command.hpp"
#include "program/preview_command.hpp"
#include "program/print_batch.hpp"
#include "program/startup.hpp"

namespace {

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& l : lines) out << l << '\n';
  return static_cast<bool>(out);
}

int WriteDumps(const vortan::CliOptions& o, const vortan::Console& console) {
  const int page = console.VisiblePage();
  const vortan::ScreenReader reader(console, page);
  bool ok = true;
  if (!o.screenshot.empty()) ok = vortan::WritePng(o.screenshot, console, page) && ok;
  if (!o.textDump.empty()) ok = WriteLines(o.textDump, reader.TextDump()) && ok;
  if (!o.colourDump.empty()) ok = WriteLines(o.colourDump, reader.ColourDump()) && ok;
  if (!ok) std::cerr << "vortan: could not write a dump file\n";
  return ok ? 0 : 1;
}

// No window and nothing shown: the importers and the charts draw their
// progress on a console nobody sees, the input read from its file as the
// machine's one file, as a stream.
struct BatchRun {
  explicit BatchRun(const std::string& path)
      : console(host, vortan::Glyphs{}),
        machine(vortan::kConvertInput, path, &printer),
        app(console, machine) {
    // Every question a printout waits on ("Print next page?") is answered "Y";
    // nothing is typed while it runs.
    host.OnIdle([this] { host.AddKey("Y"); });
    console.SetGraphicsMode(0, 0);
  }
  vortan::HeadlessHost host;
  vortan::Console console;
  vortan::MemoryPrinter printer;
  vortan::BatchMachine machine;
  vortan::App app;
};

std::unique_ptr<BatchRun> ReadBatchInput(const std::string& name) {
  try {
    return std::make_unique<BatchRun>(vortan::HostFileInAnyCase(name));
  } catch (const vortan::MachineError&) {
    std::cerr << "vortan: " << name << ": cannot be read\n";
    return nullptr;
  }
}

// The fabric of every design, then the picture of them all.
int RunPreview(const vortan::CliOptions& o, const vortan::HostSettings& settings,
               const vortan::Glyphs& font) {
  const vortan::Paper paper = vortan::PaperNamed(settings.paper);
  vortan::FabricLook look;
  look.needles = o.previewNeedles;
  look.rows = o.previewRows;
  look.stitchesPer10cm = o.gaugeStitches > 0 ? o.gaugeStitches : settings.gaugeStitches;
  look.rowsPer10cm = o.gaugeRows > 0 ? o.gaugeRows : settings.gaugeRows;
  std::vector<vortan::FabricTile> tiles;
  for (const std::string& design : o.previewDesigns) {
    const std::unique_ptr<BatchRun> run = ReadBatchInput(design);
    if (!run) return 1;
    vortan::Result<vortan::FabricTile> tile = vortan::FabricTileOf(run->app, design, look);
    if (!tile) {
      std::cerr << "vortan: " << tile.failure().text << '\n';
      return 1;
    }
    tiles.push_back(std::move(*tile));
  }
  const vortan::Result<std::string> bytes = vortan::PreviewFile(tiles, o.convertOut, look, paper, font);
  if (bytes && vortan::WriteFilesWhole({vortan::OutputOf(o.convertOut, *bytes)})) return 0;
  std::cerr << "vortan: " << (bytes ? o.convertOut + ": cannot be written" : bytes.failure().text) << '\n';
  return 1;
}

int RunBatch(const vortan::CliOptions& o, const vortan::HostSettings& settings, const vortan::Glyphs& font) {
  const std::unique_ptr<BatchRun> run = ReadBatchInput(o.convertIn);
  if (!run) return 1;
  vortan::App& app = run->app;
  vortan::MemoryPrinter& printer = run->printer;
  const vortan::Paper paper = vortan::PaperNamed(o.paperGiven ? o.paper : settings.paper);
  vortan::Outcome done = vortan::Done{};
  if (o.floats) {
    const vortan::Result<std::string> report = vortan::FloatReport(
        app, {o.convertIn, o.floatMax > 0 ? o.floatMax : settings.maxFloat, o.floatStitches});
    if (!report) {
      std::cerr << "vortan: " << report.failure().text << '\n';
      return 1;
    }
    std::cout << *report;
    return 0;
  }
  if (o.card) {
    done = vortan::CardCommand(app, {o.convertIn, o.convertOut, o.cardStitches, o.cardWidth, o.cardFirstRow,
                                     o.cardLastRow, o.cardMinRows, o.cardFore, paper});
  } else if (o.convert) {
    done =
        vortan::ConvertFiles(app, {o.convertIn, o.convertOut, o.cell, o.grid, {o.colours, o.fore, o.back}});
  } else {
    done = vortan::PrintDesign(app, {o.convertIn, o.printChart, o.section, o.margin, o.mode, o.fore, o.back});
  }
  if (!done) {
    std::cerr << "vortan: " << done.failure().text << '\n';
    return 1;
  }
  if (o.convert || o.card) return 0;
  if (!vortan::PageFormatOf(o.convertOut)) {
    if (vortan::WriteFilesWhole({vortan::OutputOf(o.convertOut, printer.bytes())})) return 0;
    std::cerr << "vortan: " << o.convertOut << ": cannot be written\n";
    return 1;
  }
  const int rendered = vortan::RenderPrintStream(printer.bytes(), o.convertOut, font, paper, o.dpi);
  if (rendered == 0 && settings.openPrintouts.value_or(false)) {
    try {
      vortan::OpenInViewer(o.convertOut);
    } catch (const vortan::MachineError&) {
      // The printout is written all the same.
    }
  }
  return rendered;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::vector<std::string>> args = vortan::StartProcess(argc, argv);
  if (!args) return 1;
  const vortan::Result<vortan::CliOptions> parsed = vortan::ParseCli(*args);
  if (!parsed) {
    std::cerr << "vortan: " << parsed.failure().text << " (see vortan --help)\n";
    return 2;
  }
  const vortan::CliOptions& options = *parsed;
  if (options.help || options.version) {
    std::cout << (options.help ? vortan::kUsage : vortan::kVersionText);
    return 0;
  }
  // The folder the program works in is the settings' start folder.
  const std::string openName = vortan::EnterStartFolder(options.desktop, options.openFile, std::cerr);
  vortan::HostSettings settings = vortan::HostSettingsFromProcess();
  vortan::AddLibraryDrive(settings, vortan::DataFolders(vortan::ProgramFolder()));
  for (const std::string& warning : settings.warnings) std::cerr << "vortan: " << warning << '\n';
  // A launcher's start shows each printout; a terminal's or a batch's only when the setting says so.
  if (!settings.openPrintouts) {
    settings.openPrintouts = !options.headless && !options.convert && !options.card && !options.print &&
                             !options.floats && !options.preview &&
                             (options.desktop || vortan::StartedWithoutConsole());
  }
  if (options.convert || options.card || options.floats) return RunBatch(options, settings, vortan::Glyphs{});
  const vortan::Result<vortan::Glyphs> loaded = vortan::LoadFont(settings.fontFolder);
  if (!loaded) {
    std::cerr << "vortan: " << loaded.failure().text << '\n';
    return 1;
  }
  const vortan::Glyphs& font = *loaded;
  if (options.print) return RunBatch(options, settings, font);
  if (options.preview) return RunPreview(options, settings, font);
  if (!options.renderOutput.empty()) {
    return vortan::RenderPrintFile(vortan::HostFileInAnyCase(options.renderInput), options.renderOutput, font,
                                   vortan::PaperNamed(options.paper), options.dpi);
  }
  std::unique_ptr<vortan::HostIo> host;
  vortan::HeadlessHost* headless = nullptr;
  if (options.headless) {
    auto h = std::make_unique<vortan::HeadlessHost>();
    h->AddKeys(options.keys);
    h->SetPaced(!options.typeAhead);
    h->SetEchoTerminal(true);
    headless = h.get();
    host = std::move(h);
  } else {
    vortan::Result<std::unique_ptr<vortan::HostIo>> window = vortan::LoadWindowHost();
    if (!window) {
      std::cerr << "vortan: cannot load the window: " << window.failure().text << '\n';
      return 1;
    }
    host = std::move(*window);
  }
  const std::unique_ptr<vortan::PrinterSink> printer =
      vortan::DeliverPrintouts(vortan::MakePrinterSink(settings, font));
  vortan::MachineHooks hooks;
  if (headless != nullptr) hooks.now = [headless] { return headless->WallNow(); };
  vortan::InstalledMachine machine(vortan::DataFolders(vortan::ProgramFolder()), settings, *printer,
                                   vortan::JoinTail(options.tail), hooks);
  if (!openName.empty()) machine.SetDesignToOpen(vortan::DesignNameOf(openName));
  vortan::Console console(*host, font);
  // Only a window run writes a copy of unsaved work; a headless one offers
  // and sets aside what a window run kept, so that it can be tried.
  const std::string state = vortan::StateFolder();
  vortan::FileRecoveryStore recovery(state.empty() ? "" : state + "/recovery", settings.startFolder,
                                     headless == nullptr);
  auto app = std::make_unique<vortan::App>(console, machine);
  app->state.floats.maxFloat = settings.maxFloat;
  app->state.gauge = {settings.gaugeStitches, settings.gaugeRows};
  app->recovery.store = &recovery;
  int code = 0;
  try {
    code = vortan::RunMain(*app);
    if (headless != nullptr && code != 2) code = 0;
  } catch (const vortan::InputExhausted&) {
    code = 0;
  }
  std::fflush(stdout);
  if (headless != nullptr) {
    const int dumped = WriteDumps(options, console);
    if (code == 0) code = dumped;
  }
  return code;
}
