#include "host/cli.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

#include "core/keys.hpp"
#include "host/cli_values.hpp"
#include "printer/page_output.hpp"

namespace vortan {

namespace {

// What the options are for: a plain or headless run, or one of the batch commands.
enum Mode : unsigned {
  kRun = 1,
  kHeadless = 2,  // a run with --headless
  kRender = 4,
  kConvert = 8,
  kPrint = 16,
  kCard = 32,
  kFloats = 64,
  kPreview = 128,
  kAny = 255,
};

// The option a command's words start with, for the modes above.
constexpr std::pair<Mode, const char*> kModeOptions[] = {
    {kRender, "--render-print"}, {kConvert, "--convert"}, {kPrint, "--print"},
    {kCard, "--card"},           {kFloats, "--floats"},   {kPreview, "--preview"}};

struct OptionFault {
  std::string option, value, reason;
};

// One line of the option table: which modes take it and the words of its value.
struct Entry {
  unsigned modes;
  std::string values;  // "" for a flag; "IN OUT" for two words
};

// Every option the program takes, each with the modes that take it and the
// check its value passes; CLI11 reads the words into the fields.
class OptionTable {
 public:
  OptionTable(CLI::App& app, CliOptions& o) : app_(app), o_(o) {}

  void Define() {
    Flag("--help", o_.help, kAny);
    Flag("--version", o_.version, kAny);
    Flag("--headless", o_.headless, kRun);
    Flag("--desktop", o_.desktop, kRun);
    Text("--open", "FILE", o_.openFile, kRun);
    Keys("--keys", "TEXT", false);
    Keys("--keys-file", "FILE", true);
    Flag("--type-ahead", o_.typeAhead, kHeadless);
    Text("--screenshot", "FILE", o_.screenshot, kHeadless);
    Text("--text-dump", "FILE", o_.textDump, kHeadless);
    Text("--colour-dump", "FILE", o_.colourDump, kHeadless);
    Words("--render-print", "IN OUT", render_, kRender);
    Words("--convert", "IN OUT", convert_, kConvert);
    Words("--print", "DESIGN CHART OUT", print_, kPrint);
    Words("--card", "DESIGN OUT", card_, kCard);
    Words("--floats", "DESIGN", floats_, kFloats);
    Words("--preview", "DESIGN... OUT", preview_, kPreview);
    Number("--cell", o_.cell, WholeFrom(1, 32), kConvert);
    Flag("--grid", o_.grid, kConvert);
    Value("--colours", "LIST", colours_, ColourListCheck(), kConvert);
    Number("--fore", fore_, WholeFrom(0, 15), kConvert | kPrint | kCard);
    Number("--back", o_.back, WholeFrom(0, 15), kConvert | kPrint);
    Number("--section", o_.section, WholeFrom(1, 3), kPrint);
    Number("--margin", o_.margin, WholeFrom(0, 99), kPrint);
    Value("--mode", "M", mode_, OneOf({"M", "R", "F", "B", "C"}, true), kPrint);
    Value("--paper", "letter|a4", o_.paper, OneOf({"letter", "a4"}), kRender | kPrint | kCard);
    Number("--dpi", o_.dpi, WholeFrom(kMinDpi, kMaxDpi), kRender | kPrint);
    ByMode("--stitches", "N", stitches_, {{kCard, OneOf({"24", "18", "12"})}, {kFloats, WholeFrom(1, 180)}});
    Number("--width", o_.cardWidth, WholeFrom(1, 180), kCard);
    ByMode("--rows", "ROWS", rows_, {{kCard, RowRangeCheck()}, {kPreview, WholeFrom(1, 999)}});
    Number("--min-rows", o_.cardMinRows, WholeFrom(1, kMostCardRows), kCard);
    Number("--max", o_.floatMax, WholeFrom(2, 24), kFloats);
    Number("--needles", o_.previewNeedles, WholeFrom(1, 640), kPreview);
    Value("--gauge", "STITCHES,ROWS", gauge_, PairCheck(1, 999, "STITCHES,ROWS"), kPreview);
  }

  // The checks that need the whole line: the mode, which options go with
  // it, and the words each command takes.
  void Finish(const std::vector<std::string>& args) {
    std::vector<std::string> tail = app_.remaining();
    if (!tail.empty() && tail.front().starts_with("--")) throw OptionFault{tail.front(), "", "not an option"};
    const Mode mode = ModeGiven();
    // A headless run is a run.
    const unsigned taken = mode == kHeadless ? kRun | kHeadless : mode;
    for (const auto& [name, entry] : entries_) {
      const CLI::Option* option = app_.get_option(name);
      if (option->count() == 0 || (entry.modes & taken) != 0) continue;
      if (mode == kRun && (entry.modes & kHeadless) != 0) throw Fault(name, "goes with --headless");
      if (mode == kRun || mode == kHeadless) throw Fault(name, "goes with " + ModeNames(entry.modes));
      throw Fault(name, "does not go with " + ModeName(mode));
    }
    if (mode != kRun && mode != kHeadless && !tail.empty())
      throw OptionFault{tail.front(), "", "not an option of " + ModeName(mode)};
    // The options whose values mean one thing to one command and another to the next.
    for (const auto& [name, checks] : modeChecks_) {
      if (app_.get_option(name)->count() == 0) continue;
      for (const auto& [m, check] : checks) {
        const std::string value = app_.get_option(name)->results().back();
        if (m == mode && !check(value).empty()) throw OptionFault{name, value, check(value)};
      }
    }
    o_.paperGiven = app_.get_option("--paper")->count() > 0;
    if (!mode_.empty()) o_.mode = static_cast<char>(std::toupper(static_cast<unsigned char>(mode_[0])));
    if (!colours_.empty()) o_.colours = ColourList(colours_);
    (mode == kCard ? o_.cardFore : o_.fore) = fore_;
    switch (mode) {
      case kRender:
        o_.renderInput = render_[0];
        o_.renderOutput = Output("--render-print", render_[1], PageFormatOf(render_[1]).has_value(),
                                 "writes a .pdf or a .png file");
        break;
      case kConvert:
        o_.convert = true;
        o_.convertIn = convert_[0];
        o_.convertOut = convert_[1];
        for (const char* colour : {"--fore", "--back"}) {
          if (app_.get_option(colour)->count() > 0 && !EndsWithNoCase(o_.convertOut, ".kd"))
            throw Fault(colour, "goes with a .KD output");
        }
        break;
      case kPrint:
        o_.print = true;
        o_.convertIn = print_[0];
        o_.printChart = print_[1];
        o_.convertOut = Output("--print", print_[2],
                               PageFormatOf(print_[2]).has_value() || EndsWithNoCase(print_[2], ".prn"),
                               "writes a .pdf, .png or .prn file");
        break;
      case kCard:
        o_.card = true;
        o_.convertIn = card_[0];
        o_.convertOut = Output("--card", card_[1],
                               PageFormatOf(card_[1]) == PageFormat::kPdf || EndsWithNoCase(card_[1], ".svg"),
                               "writes a .pdf or a .svg file");
        if (!stitches_.empty()) o_.cardStitches = std::stoi(stitches_);
        if (!rows_.empty()) {
          const std::size_t dash = rows_.find('-');
          o_.cardFirstRow = std::stoi(rows_.substr(0, dash));
          o_.cardLastRow = std::stoi(rows_.substr(dash + 1));
        }
        break;
      case kFloats:
        o_.floats = true;
        o_.convertIn = floats_[0];
        if (!stitches_.empty()) o_.floatStitches = std::stoi(stitches_);
        break;
      case kPreview:
        o_.preview = true;
        o_.previewDesigns.assign(preview_.begin(), preview_.end() - 1);
        o_.convertOut = Output("--preview", preview_.back(), PageFormatOf(preview_.back()).has_value(),
                               "writes a .png or a .pdf file");
        if (!rows_.empty()) o_.previewRows = std::stoi(rows_);
        if (!gauge_.empty()) {
          const std::size_t comma = gauge_.find(',');
          o_.gaugeStitches = std::stoi(gauge_.substr(0, comma));
          o_.gaugeRows = std::stoi(gauge_.substr(comma + 1));
        }
        break;
      default:
        // The launcher's file, when it gives one, is the last word.
        if (o_.desktop && tail.size() == 1 && args.size() >= 2 && args[args.size() - 2] == "--desktop") {
          o_.openFile = tail.front();
          tail.clear();
        }
        o_.tail = tail;
    }
  }

  // A CLI11 refusal (a value missing, a number that is none) as our line.
  OptionFault FromParseError(const CLI::ParseError& e) const {
    const std::string what = e.what();
    const std::string name = what.substr(0, what.find(':'));
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return OptionFault{"", "", what};
    return Fault(name, entry->second.values.empty() ? "takes no value" : Needs(entry->second.values));
  }

 private:
  void Flag(const std::string& name, bool& to, unsigned modes) {
    app_.add_flag(name, to);
    entries_[name] = {modes, ""};
  }
  void Text(const std::string& name, const std::string& values, std::string& to, unsigned modes) {
    app_.add_option(name, to);
    entries_[name] = {modes, values};
  }
  void Value(const std::string& name, const std::string& values, std::string& to, const ValueCheck& check,
             unsigned modes) {
    app_.add_option(name, to)->check(Checked(name, check));
    entries_[name] = {modes, values};
  }
  void Number(const std::string& name, int& to, const ValueCheck& check, unsigned modes) {
    app_.add_option(name, to)->check(Checked(name, check));
    entries_[name] = {modes, "N"};
  }
  // A command's words: as many as the value names, or, where one is "NAME...",
  // that many and more.
  void Words(const std::string& name, const std::string& values, std::vector<std::string>& to,
             unsigned modes) {
    const auto count = static_cast<int>(std::count(values.begin(), values.end(), ' ') + 1);
    if (values.find("...") != std::string::npos) {
      app_.add_option(name, to)->expected(count, -1);
    } else {
      app_.add_option(name, to)->expected(count)->allow_extra_args(false);
    }
    entries_[name] = {modes, values};
  }
  // An option each of whose commands checks its value in its own way.
  void ByMode(const std::string& name, const std::string& values, std::string& to,
              const std::vector<std::pair<Mode, ValueCheck>>& checks) {
    app_.add_option(name, to);
    unsigned modes = 0;
    for (const auto& check : checks) modes |= check.first;
    entries_[name] = {modes, values};
    modeChecks_[name] = checks;
  }
  // --keys and --keys-file add their keys in the order they are given.
  void Keys(const std::string& name, const std::string& values, bool file) {
    app_.add_option_function<std::string>(name,
                                          [this, name, file](const std::string& v) {
                                            std::string script = v;
                                            if (file) {
                                              std::ifstream in(v, std::ios::binary);
                                              if (!in) throw OptionFault{name, v, "cannot be read"};
                                              script.assign(std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>());
                                              // The line end an editor puts after the last line is not a key.
                                              if (!script.empty() && script.back() == '\n') script.pop_back();
                                              if (!script.empty() && script.back() == '\r') script.pop_back();
                                            }
                                            Result<std::vector<std::string>> keys = ParseKeyScript(script);
                                            if (!keys) throw OptionFault{name, v, keys.failure().text};
                                            o_.keys.insert(o_.keys.end(), keys->begin(), keys->end());
                                          })
        ->trigger_on_parse();
    entries_[name] = {kHeadless, values};
  }

  // A check that fails with our own fault, naming the option and its value.
  static CLI::Validator Checked(const std::string& name, const ValueCheck& check) {
    return CLI::Validator(
        [name, check](std::string& v) {
          const std::string reason = check(v);
          if (!reason.empty()) throw OptionFault{name, v, reason};
          return std::string();
        },
        "");
  }

  OptionFault Fault(const std::string& name, const std::string& reason) const {
    std::string value;
    if (!entries_.at(name).values.empty()) {
      for (const std::string& r : app_.get_option(name)->results()) value += (value.empty() ? "" : " ") + r;
    }
    return OptionFault{name, value, reason};
  }

  Mode ModeGiven() const {
    Mode mode = o_.headless ? kHeadless : kRun;
    std::string first;
    for (const auto& [m, name] : kModeOptions) {
      const CLI::Option* option = app_.get_option(name);
      if (option->count() == 0) continue;
      if (!first.empty()) throw Fault(name, "does not go with " + first);
      const std::size_t given = option->results().size();
      const auto least = static_cast<std::size_t>(option->get_expected_min());
      if (given < least || (given > least && option->get_expected_max() == option->get_expected_min()))
        throw Fault(name, Needs(entries_.at(name).values));
      first = name;
      mode = m;
    }
    return mode;
  }

  std::string ModeName(Mode mode) const {
    for (const auto& [m, name] : kModeOptions) {
      if (m == mode) return name;
    }
    return mode == kHeadless ? "--headless" : "a run";
  }
  std::string ModeNames(unsigned modes) const {
    std::vector<std::string> names;
    for (const auto& [m, name] : kModeOptions) {
      if ((modes & m) != 0) names.emplace_back(name);
    }
    return ListText(names, "or");
  }

  std::string Output(const std::string& name, const std::string& out, bool fits, const std::string& reason) {
    if (!fits) throw OptionFault{name, out, reason};
    return out;
  }

  CLI::App& app_;
  CliOptions& o_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::vector<std::pair<Mode, ValueCheck>>> modeChecks_;
  std::vector<std::string> render_, convert_, print_, card_, floats_, preview_;
  std::string colours_, mode_, rows_, stitches_, gauge_;
  int fore_ = -1;
};

}  // namespace

std::string JoinTail(const std::vector<std::string>& words) {
  std::string tail;
  for (const std::string& w : words) {
    if (!tail.empty()) tail.push_back(' ');
    tail += w;
  }
  return tail;
}

Result<CliOptions> ParseCli(const std::vector<std::string>& args) {
  CliOptions options;
  // A start without words (a launcher's, the browser page's) takes every
  // default; building the parser would only delay the first frame.
  if (args.empty()) return options;
  CLI::App app("vortan");
  app.set_help_flag();
  // Options come first; the first word that is none starts the command tail.
  app.prefix_command();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  OptionTable table(app, options);
  table.Define();
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  OptionFault fault;
  try {
    app.parse(reversed);
    table.Finish(args);
    return options;
  } catch (const OptionFault& f) {
    fault = f;
  } catch (const CLI::ParseError& e) {
    fault = table.FromParseError(e);
  }
  return Failure{0, fault.option + (fault.value.empty() ? "" : " " + fault.value) +
                        (fault.option.empty() ? "" : ": ") + fault.reason};
}

}  // namespace vortan
