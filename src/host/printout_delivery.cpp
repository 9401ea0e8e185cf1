#include "host/printout_delivery.hpp"

namespace vortan {

std::unique_ptr<PrinterSink> DeliverPrintouts(std::unique_ptr<PrinterSink> sink) {
  return sink;
}

}  // namespace vortan
