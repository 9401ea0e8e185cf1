#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.hpp"
#include "display/screen_reader.hpp"
#include "host/headless_host.hpp"
#include "host/installed_machine.hpp"
#include "host/printer_sink.hpp"

namespace vortan::testing {

// A temporary folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

// The program on a headless host in a temporary folder: type keys, run it
// until it waits for a key it does not have, then look at the screen.
class Session {
 public:
  struct Options {
    bool mouse = false;
    bool display = true;
    bool textScreen = false;
    // Keys at a person's pace instead of all typed ahead.
    bool paced = false;
    std::string tail;
    std::string installFolder;  // where the installed program's own files lie
    // The state folder's base ($XDG_STATE_HOME); "" for one in the session's folder.
    std::string stateHome;
    // The folder the program starts in; "" for the session's own.
    std::string startFolder;
    // The user's home, from which printout places are told; "" none.
    std::string homeFolder;
    RecoveryStore* recovery = nullptr;  // where copies of unsaved work are kept; none by default
    std::string open;                   // the design the start is asked to open, as --open gives it
  };
  Session();
  explicit Session(const Options& options);
  ~Session();

  // Start-up through the title, up to the command loop's first wait.
  void start();
  // Types keys written as the --keys option takes them ("L\\R" is L, Enter).
  Session& type(const std::string& script);
  Session& key(const std::string& rawKey);
  // Runs command passes until the keys are used up or the program ends.
  void run();
  bool ended() const { return ended_; }
  int exitCode() const { return exitCode_; }

  App& app() { return *app_; }
  ProgramState& state() { return app_->state; }
  Console& console() { return *console_; }
  HeadlessHost& host() { return host_; }
  MemoryPrinter& printer() { return *printer_; }
  const TempFolder& folder() const { return folder_; }
  // The program and arguments of a hand-over to another program, if any.
  const std::vector<std::string>& launched() const { return launched_; }
  // Both markers set on the corners given (row indices of the grid), as typed T and E would.
  void markBlock(int topStitch, int topRow, int endStitch, int endRow);
  // What the user sees on a page (the visible one by default).
  ScreenReader screen(int page = -1) const;

 private:
  template <class F>
  void Drive(F&& f);

  TempFolder folder_;
  HeadlessHost host_;
  std::unique_ptr<Console> console_;
  MemoryPrinter* printer_ = nullptr;
  std::unique_ptr<MemoryPrinter> printerOwner_;
  std::unique_ptr<HostMachine> machine_;
  std::unique_ptr<App> app_;
  std::vector<std::string> launched_;
  bool ended_ = false;
  int exitCode_ = 0;
};

}  // namespace vortan::testing
