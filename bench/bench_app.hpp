#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/app.hpp"
#include "host/console_font.hpp"
#include "host/headless_host.hpp"
#include "host/host_machine.hpp"
#include "host/host_settings.hpp"
#include "host/printer_sink.hpp"
#include "program/startup.hpp"

namespace vortan {

// The program started up to the command loop on a headless host, working in
// a temporary folder of its own that goes with it.
class BenchApp {
 public:
  explicit BenchApp(const std::string& tag)
      : folder_(std::filesystem::temp_directory_path() /
                ("vortan-bench-" + tag + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))),
        console_(host_, ProcessGlyphs()) {
    std::filesystem::create_directories(folder_);
    HostSettings settings;
    settings.startFolder = folder_.string();
    MachineHooks hooks;
    hooks.now = [this] { return host_.WallNow(); };
    machine_ = std::make_unique<HostMachine>(settings, printer_, "", hooks);
    app_ = std::make_unique<App>(console_, *machine_);
    StartUp(*app_);
  }
  ~BenchApp() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  BenchApp(const BenchApp&) = delete;
  BenchApp& operator=(const BenchApp&) = delete;

  App& app() { return *app_; }
  HeadlessHost& host() { return host_; }
  MemoryPrinter& printer() { return printer_; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path folder_;
  HeadlessHost host_;
  Console console_;
  MemoryPrinter printer_;
  std::unique_ptr<HostMachine> machine_;
  std::unique_ptr<App> app_;
};

}  // namespace vortan
