#include "host/cli.hpp"

#include <cctype>
#include <fstream>
#include <iterator>

#include "core/keys.hpp"
#include "files/picture_formats.hpp"
#include "print/print_charts.hpp"
#include "printer/page_output.hpp"

namespace vortan {

const std::string kUsage =
    "usage: vortan --help\n"
    "       vortan [--desktop [FILE]] [--open FILE] [WORDS...]\n"
    "              --desktop works in the documents folder's VORTAN folder, as the\n"
    "              launcher starts it; --open FILE loads that design at start\n"
    "       vortan [--headless [--keys TEXT] [--keys-file FILE] [--type-ahead]\n"
    "              [--screenshot FILE.png] [--text-dump FILE] [--colour-dump FILE]] [WORDS...]\n"
    "       vortan --render-print IN OUT.pdf|OUT.png [--dpi N] [--paper letter|a4]\n"
    "       vortan --convert IN OUT [--cell N] [--grid] [--colours LIST] [--fore N] [--back N]\n"
    "              IN: a design file (.KD), " +
    FormatNames() +
    ";\n"
    "              OUT: a design file (.KD) or a PNG of the design, N x N pixels a cell\n"
    "              (default 8), --grid draws a line every 10 stitches and rows;\n"
    "              --colours 0,15: a picture's cells take only the listed colours;\n"
    "              --fore and --back: the colours a .KD output carries (0-15)\n"
    "       vortan --print DESIGN CHART OUT.pdf|OUT.png|OUT.prn [--section N] [--margin N]\n"
    "              [--mode M] [--paper letter|a4] [--dpi N] [--fore N] [--back N]\n"
    "              CHART: " +
    BatchChartNames() +
    ", as the Print command prints it;\n"
    "              --section 1, 2 or 3 (default 1), --margin 0-99 (default 0), the drawing's\n"
    "              --mode M, R, F, B or C (default M); .prn keeps the printer's bytes\n"
    "       vortan --card DESIGN OUT.pdf|OUT.svg [--stitches 24|18|12] [--width W]\n"
    "              [--rows FIRST-LAST] [--min-rows N] [--fore N] [--paper letter|a4]\n"
    "              the punch card of stitches 1 to W (default: the card's stitches, or\n"
    "              the block's width) and rows FIRST to LAST (default: 1 up to the last\n"
    "              row with a hole), true size, repeated to at least N rows (default 36)\n"
    "       vortan --floats DESIGN [--max N] [--stitches W]\n"
    "              the long floats, longer than N stitches (2-24, default VORTAN_MAX_FLOAT\n"
    "              or 7), each row repeating at the knitted width or at stitches 1 to W\n"
    "       vortan --preview DESIGN... OUT.png|OUT.pdf [--needles N] [--rows N] [--gauge S,R]\n"
    "              the fabric as \"J\" shows it, a labelled tile a design: the knitted area\n"
    "              tiled across N needles and up N rows (default 64 and 64) at S stitches\n"
    "              and R rows to 10 cm (default VORTAN_GAUGE or 30,40); the PDF at true size\n";

namespace {

// A whole number of at most digits digits; -1 otherwise.
int Number(const std::string& v, std::size_t digits) {
  if (v.empty() || v.size() > digits || v.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(v);
}

// A colour list such as 0,15: a bit for each colour; 0 when it is no list.
std::uint16_t ColourList(const std::string& v) {
  std::uint16_t colours = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = v.find(',', from);
    const int c = Number(v.substr(from, comma == std::string::npos ? std::string::npos : comma - from), 2);
    if (c < 0 || c > 15) return 0;
    colours = static_cast<std::uint16_t>(colours | 1u << c);
    if (comma == std::string::npos) return colours;
    from = comma + 1;
  }
}

// --convert IN OUT [--cell N] [--grid] [--colours LIST] [--fore N] [--back N] and
// --print IN CHART OUT [--section N] [--margin N] [--mode M] [--paper P] [--dpi N] [--fore N] [--back N].
bool ParseBatch(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  const bool print = args[0] == "--print";
  const std::size_t words = print ? 4 : 3;
  if (args.size() < words) {
    error = print ? "--print needs DESIGN, CHART and OUT" : "--convert needs IN and OUT";
    return false;
  }
  options.convert = !print;
  options.print = print;
  options.convertIn = args[1];
  options.printChart = print ? args[2] : "";
  options.convertOut = args[words - 1];
  if (print && !PageFormatOf(options.convertOut) && !options.convertOut.ends_with(".prn") &&
      !options.convertOut.ends_with(".PRN")) {
    error = "--print writes a .pdf, .png or .prn file";
    return false;
  }
  for (std::size_t i = words; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valued = i + 1 < args.size();
    const std::string v = valued ? args[i + 1] : "";
    int n = -1;
    if (!print && a == "--grid") {
      options.grid = true;
      continue;
    }
    if (!valued) {
      error = a + (print || a == "--cell" || a == "--colours" || a == "--fore" || a == "--back"
                       ? " needs a value"
                       : " is not an option of --convert");
      return false;
    }
    ++i;
    if (!print && a == "--cell" && (n = Number(v, 2)) >= 0) {
      options.cell = n;
    } else if (!print && a == "--colours" && ColourList(v) != 0) {
      options.colours = ColourList(v);
    } else if ((a == "--fore" || a == "--back") && (n = Number(v, 2)) >= 0 && n <= 15) {
      (a == "--fore" ? options.fore : options.back) = n;
    } else if (print && a == "--section" && (n = Number(v, 1)) >= 0) {
      options.section = n;
    } else if (print && a == "--margin" && (n = Number(v, 2)) >= 0) {
      options.margin = n;
    } else if (print && a == "--mode" && v.size() == 1) {
      options.mode = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
    } else if (print && a == "--paper" && (v == "letter" || v == "a4")) {
      options.paper = v;
      options.paperGiven = true;
    } else if (print && a == "--dpi" && (n = Number(v, 4)) >= kMinDpi && n <= kMaxDpi) {
      options.dpi = n;
    } else {
      error = "bad option " + a + " " + v;
      return false;
    }
  }
  return true;
}

// --card DESIGN OUT [--stitches N] [--width W] [--rows FIRST-LAST] [--min-rows N] [--fore N] [--paper P].
bool ParseCard(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  if (args.size() < 3) {
    error = "--card needs DESIGN and OUT";
    return false;
  }
  options.card = true;
  options.convertIn = args[1];
  options.convertOut = args[2];
  if (PageFormatOf(options.convertOut) != PageFormat::kPdf && !options.convertOut.ends_with(".svg") &&
      !options.convertOut.ends_with(".SVG")) {
    error = "--card writes a .pdf or a .svg file";
    return false;
  }
  for (std::size_t i = 3; i < args.size(); i += 2) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    const std::string& v = args[i + 1];
    const std::size_t dash = v.find('-');
    int n = Number(v, 4);
    if (a == "--stitches" && (n == 24 || n == 18 || n == 12)) {
      options.cardStitches = n;
    } else if (a == "--width" && n >= 1 && n <= 180) {
      options.cardWidth = n;
    } else if (a == "--min-rows" && n >= 1 && n <= kMostCardRows) {
      options.cardMinRows = n;
    } else if (a == "--fore" && n >= 0 && n <= 15) {
      options.cardFore = n;
    } else if (a == "--rows" && dash != std::string::npos &&
               (options.cardFirstRow = Number(v.substr(0, dash), 3)) >= 1 &&
               (options.cardLastRow = Number(v.substr(dash + 1), 3)) >= options.cardFirstRow) {
      continue;
    } else if (a == "--paper" && (v == "letter" || v == "a4")) {
      options.paper = v;
      options.paperGiven = true;
    } else {
      error = "bad option " + a + " " + v;
      return false;
    }
  }
  return true;
}

// --floats DESIGN [--max N] [--stitches W].
bool ParseFloats(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  if (args.size() < 2) {
    error = "--floats needs DESIGN";
    return false;
  }
  options.floats = true;
  options.convertIn = args[1];
  for (std::size_t i = 2; i < args.size(); i += 2) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    const int n = Number(args[i + 1], 3);
    if (a == "--max" && n >= 2 && n <= 24) {
      options.floatMax = n;
    } else if (a == "--stitches" && n >= 1 && n <= 180) {
      options.floatStitches = n;
    } else {
      error = "bad option " + a + " " + args[i + 1] + " (--max takes 2-24, --stitches 1-180)";
      return false;
    }
  }
  return true;
}

// --preview DESIGN... OUT [--needles N] [--rows N] [--gauge S,R].
bool ParsePreview(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  std::size_t i = 1;
  while (i < args.size() && args[i].rfind("--", 0) != 0) options.previewDesigns.push_back(args[i++]);
  if (options.previewDesigns.size() < 2) {
    error = "--preview needs DESIGN and OUT";
    return false;
  }
  options.preview = true;
  options.convertOut = options.previewDesigns.back();
  options.previewDesigns.pop_back();
  if (!PageFormatOf(options.convertOut)) {
    error = "--preview writes a .png or a .pdf file";
    return false;
  }
  for (; i < args.size(); i += 2) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    const std::string& v = args[i + 1];
    const std::size_t comma = v.find(',');
    const int n = Number(v, 3);
    if (a == "--needles" && n >= 1 && n <= 640) {
      options.previewNeedles = n;
    } else if (a == "--rows" && n >= 1 && n <= 999) {
      options.previewRows = n;
    } else if (a == "--gauge" && comma != std::string::npos &&
               (options.gaugeStitches = Number(v.substr(0, comma), 3)) >= 1 &&
               (options.gaugeRows = Number(v.substr(comma + 1), 3)) >= 1) {
      continue;
    } else {
      error = "bad option " + a + " " + v + " (--needles 1-640, --rows 1-999, --gauge STITCHES,ROWS)";
      return false;
    }
  }
  return true;
}

}  // namespace

static bool ParseOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  if (!args.empty() && (args[0] == "--convert" || args[0] == "--print"))
    return ParseBatch(args, options, error);
  if (!args.empty() && args[0] == "--card") return ParseCard(args, options, error);
  if (!args.empty() && args[0] == "--floats") return ParseFloats(args, options, error);
  if (!args.empty() && args[0] == "--preview") return ParsePreview(args, options, error);
  if (args.size() == 1 && args[0] == "--help") {
    options.help = true;
    return true;
  }
  std::size_t i = 0;
  bool printOptions = false;
  auto value = [&](const std::string& name, std::string& out) {
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) break;
    std::string v;
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--desktop") {
      options.desktop = true;
      // The launcher's file, when it gives one, is the last word.
      if (i + 2 == args.size() && args[i + 1].rfind("--", 0) != 0) options.openFile = args[++i];
    } else if (a == "--open") {
      if (!value(a, options.openFile)) return false;
    } else if (a == "--type-ahead") {
      options.typeAhead = true;
    } else if (a == "--keys" || a == "--keys-file") {
      if (!value(a, v)) return false;
      if (a == "--keys-file") {
        std::ifstream in(v, std::ios::binary);
        if (!in) {
          error = "cannot read the key file " + v;
          return false;
        }
        v.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The line end an editor puts after the last line is not a key.
        if (!v.empty() && v.back() == '\n') v.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
      }
      Result<std::vector<std::string>> keys = ParseKeyScript(v);
      if (!keys) {
        error = keys.failure().text;
        return false;
      }
      options.keys.insert(options.keys.end(), keys->begin(), keys->end());
    } else if (a == "--screenshot") {
      if (!value(a, options.screenshot)) return false;
    } else if (a == "--text-dump") {
      if (!value(a, options.textDump)) return false;
    } else if (a == "--colour-dump") {
      if (!value(a, options.colourDump)) return false;
    } else if (a == "--render-print") {
      if (!value(a, options.renderInput) || !value(a, options.renderOutput)) return false;
      if (!PageFormatOf(options.renderOutput)) {
        error = "--render-print writes a .pdf or a .png file";
        return false;
      }
    } else if (a == "--dpi") {
      if (!value(a, v)) return false;
      const bool digits =
          !v.empty() && v.size() <= 5 && v.find_first_not_of("0123456789") == std::string::npos;
      options.dpi = digits ? std::stoi(v) : 0;
      if (options.dpi < kMinDpi || options.dpi > kMaxDpi) {
        error = "--dpi takes " + std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi);
        return false;
      }
      printOptions = true;
    } else if (a == "--paper") {
      if (!value(a, options.paper)) return false;
      if (options.paper != "letter" && options.paper != "a4") {
        error = "--paper takes letter or a4";
        return false;
      }
      printOptions = true;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  options.tail.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  const bool dumps = !options.screenshot.empty() || !options.textDump.empty() || !options.colourDump.empty();
  if (!options.headless && (dumps || !options.keys.empty() || options.typeAhead)) {
    error = "--keys, --type-ahead and the dumps go with --headless";
    return false;
  }
  const bool rendering = !options.renderOutput.empty();
  if (printOptions && !rendering) {
    error = "--dpi and --paper go with --render-print";
    return false;
  }
  if (rendering &&
      (options.headless || !options.tail.empty() || options.desktop || !options.openFile.empty())) {
    error = "--render-print takes no other options or words";
    return false;
  }
  return true;
}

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
  std::string error;
  if (!ParseOptions(args, options, error)) return Failure{0, error};
  return options;
}

}  // namespace vortan
