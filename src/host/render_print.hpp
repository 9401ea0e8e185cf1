#pragma once

#include <string>

#include "display/console.hpp"
#include "printer/printed_page.hpp"

namespace vortan {

// Renders a printer byte stream file to a PDF, or to PNG pages (OUT.png,
// OUT-2.png, ...). Returns the exit status: 0, or 1 after a one-line message
// on standard error when the input cannot be read or the output written.
int RenderPrintFile(const std::string& input, const std::string& output, const Glyphs& glyphs,
                    const Paper& paper, int dotsPerInch);
// The same for a stream in memory.
int RenderPrintStream(const std::string& stream, const std::string& output, const Glyphs& glyphs,
                      const Paper& paper, int dotsPerInch);

}  // namespace vortan
