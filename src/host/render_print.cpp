#include "host/render_print.hpp"

#include <fstream>
#include <iostream>
#include <iterator>

#include "printer/escp_printer.hpp"
#include "printer/page_output.hpp"

namespace vortan {

namespace {

bool WriteFile(const std::string& path, const std::function<bool(const ByteSink&)>& produce) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const bool produced = produce([&out](std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
  });
  out.close();
  return produced && !out.fail();
}

}  // namespace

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
  if (PageFormatOf(output) == PageFormat::kPdf) {
    if (!WriteFile(output, [&](const ByteSink& out) { return WritePdf(pages, paper, out); })) {
      std::cerr << "vortan: cannot write " << output << '\n';
      return 1;
    }
    return 0;
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string path = SeriesPath(output, static_cast<int>(i) + 1);
    if (!WriteFile(path,
                   [&](const ByteSink& out) { return WritePagePng(pages[i], paper, dotsPerInch, out); })) {
      std::cerr << "vortan: cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace vortan
