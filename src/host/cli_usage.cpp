#include "files/picture_formats.hpp"
#include "host/cli.hpp"
#include "print/print_charts.hpp"

namespace vortan {

const std::string kUsage =
    "usage: vortan --help | --version\n"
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
    "              (1-32, default 8), --grid draws a line every 10 stitches and rows;\n"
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
    "              row with a hole), true size, repeated to at least N rows\n"
    "              (1-1000, default 36)\n"
    "       vortan --floats DESIGN [--max N] [--stitches W]\n"
    "              the long floats, longer than N stitches (2-24, default VORTAN_MAX_FLOAT\n"
    "              or 7), each row repeating at the knitted width or at stitches 1 to W\n"
    "       vortan --preview DESIGN... OUT.png|OUT.pdf [--needles N] [--rows N] [--gauge S,R]\n"
    "              the fabric as \"J\" shows it, a labelled tile a design: the knitted area\n"
    "              tiled across N needles and up N rows (1-640 and 1-999, default 64 and\n"
    "              64) at S stitches and R rows to 10 cm (1-999; default VORTAN_GAUGE or\n"
    "              30,40); the PDF at true size\n"
    "       --dpi takes 10 to 1200 (default 300)\n";

const std::string kVersionText =
    "vortan " VORTAN_VERSION
    "\n"
    "Copyright (C) 2026 VORTAN maintainers\n"
    "Licence GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace vortan
