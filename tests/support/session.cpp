#include "support/session.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "core/keys.hpp"
#include "host/console_font.hpp"
#include "program/command_loop.hpp"
#include "program/startup.hpp"

namespace vortan::testing {

namespace {

void SetVariable(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

// However the tests are started, none touches the user's own state: the
// programs they run keep their copies of unsaved work in a folder of this
// run's own.
const bool kOwnStateFolder = [] {
  static const TempFolder state;
  SetVariable("XDG_STATE_HOME", state.path());
  return true;
}();

const Glyphs& TestFont() {
  const Glyphs& font = ProcessGlyphs();
  return font;
}

}  // namespace

TempFolder::TempFolder() {
#ifdef _WIN32
  // Windows has no mkdtemp; creating the folder claims the name.
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto candidate = std::filesystem::temp_directory_path() / ("vortan-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate.generic_string();
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
#else
  std::string pattern = (std::filesystem::temp_directory_path() / "vortan-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary);
  out << bytes;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(const std::string& name) const {
  return std::filesystem::exists(file(name));
}

Session::Session() : Session(Options{}) {}

Session::Session(const Options& options) {
  // What the program keeps between runs stays in the test's own folders.
  const std::string stateHome = options.stateHome.empty() ? folder_.file("state") : options.stateHome;
  SetVariable("XDG_STATE_HOME", stateHome);
  host_.SetMouseAvailable(options.mouse);
  host_.SetDisplayAvailable(options.display);
  host_.SetTextScreen(options.textScreen);
  host_.SetPaced(options.paced);
  console_ = std::make_unique<Console>(host_, TestFont());
  HostSettings settings;
  settings.startFolder = options.startFolder.empty() ? folder_.path() : options.startFolder;
  settings.homeFolder = options.homeFolder;
  if (!options.installFolder.empty()) AddLibraryDrive(settings, {options.installFolder});
  auto printer = std::make_unique<MemoryPrinter>();
  printer_ = printer.get();
  printerOwner_ = std::move(printer);
  MachineHooks hooks;
  hooks.now = [this] { return host_.WallNow(); };
  // A test never really replaces itself: the hand-over is written down and ends the run.
  hooks.replaceProcess = [this](const std::string& program, const std::vector<std::string>& args) {
    launched_.push_back(program);
    launched_.insert(launched_.end(), args.begin(), args.end());
    throw ProgramEnd{0};
  };
  machine_ = std::make_unique<InstalledMachine>(std::vector<std::string>{options.installFolder}, settings,
                                                *printer_, options.tail, hooks);
  machine_->SetDesignToOpen(options.open);
  app_ = std::make_unique<App>(*console_, *machine_);
  app_->recovery.store = options.recovery;
}

Session::~Session() = default;

template <class F>
void Session::Drive(F&& f) {
  if (ended_) return;
  try {
    f();
  } catch (const InputExhausted&) {
    return;
  } catch (const ProgramEnd& end) {
    ended_ = true;
    exitCode_ = end.exitCode;
  }
}

void Session::start() {
  Drive([&] {
    StartUp(*app_);
    BeginCommandLoop(*app_);
    RunCommandPasses(*app_);
    throw ProgramEnd{0};
  });
}

void Session::run() {
  Drive([&] {
    RunCommandPasses(*app_);
    throw ProgramEnd{0};
  });
}

Session& Session::type(const std::string& script) {
  const Result<std::vector<std::string>> keys = ParseKeyScript(script);
  if (!keys) ADD_FAILURE() << "bad key script: " << keys.failure().text;
  if (keys) host_.AddKeys(*keys);
  return *this;
}

Session& Session::key(const std::string& rawKey) {
  host_.AddKey(rawKey);
  return *this;
}

void Session::markBlock(int topStitch, int topRow, int endStitch, int endRow) {
  ProgramState& st = state();
  st.design.topMarkerSet = st.design.endMarkerSet = true;
  st.design.topMarkerStitch = topStitch;
  st.design.topMarkerRow = topRow;
  st.design.endMarkerStitch = endStitch;
  st.design.endMarkerRow = endRow;
}

ScreenReader Session::screen(int page) const {
  return ScreenReader(*console_, page < 0 ? console_->VisiblePage() : page);
}

}  // namespace vortan::testing
