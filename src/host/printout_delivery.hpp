#pragma once

#include <memory>

#include "host/printer_sink.hpp"

namespace vortan {

// The printer the program prints to: on a desktop the sink itself, whose
// files the user opens where they lie; in the browser one that hands each
// finished printout's files to the page as downloads.
std::unique_ptr<PrinterSink> DeliverPrintouts(std::unique_ptr<PrinterSink> sink);

}  // namespace vortan
