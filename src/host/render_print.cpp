#include "host/render_print.hpp"

#include <fstream>
#include <iostream>
#include <iterator>

#include "host/whole_files.hpp"
#include "printer/escp_printer.hpp"
#include "printer/page_output.hpp"

namespace vortan {

int RenderPrintFile(const std::string& input, const std::string& output, const Glyphs& glyphs,
                    const Paper& paper, int dotsPerInch) {
  std::ifstream in(input, std::ios::binary);
  std::string stream;
  bool read = static_cast<bool>(in);
  try {
    if (read) stream.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    read = false;  // a folder, or a read that failed part way
  }
  if (!read || in.bad()) {
    std::cerr << "vortan: cannot read " << input << '\n';
    return 1;
  }
  return RenderPrintStream(stream, output, glyphs, paper, dotsPerInch);
}

int RenderPrintStream(const std::string& stream, const std::string& output, const Glyphs& glyphs,
                      const Paper& paper, int dotsPerInch) {
  EscpPrinter printer(glyphs, paper);
  printer.Feed(stream);
  const std::vector<PrintedPage> pages = printer.TakePages();
  std::vector<OutputFile> files;
  if (PageFormatOf(output) == PageFormat::kPdf) {
    files.push_back({output, [&](const ByteSink& out) { return WritePdf(pages, paper, out); }});
  } else {
    // A series of pages is written whole too: every page or none.
    for (std::size_t i = 0; i < pages.size(); ++i) {
      files.push_back({SeriesPath(output, static_cast<int>(i) + 1), [&, i](const ByteSink& out) {
                         return WritePagePng(pages[i], paper, dotsPerInch, out);
                       }});
    }
  }
  if (const Outcome written = WriteFilesWhole(files); !written) {
    std::cerr << "vortan: cannot write " << written.failure().text << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vortan
