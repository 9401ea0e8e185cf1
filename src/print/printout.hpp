#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"

namespace vortan {

// Printer sends of a printout, trapped: a failure leaves its number in
// errorCode and nothing more is sent until the printout ends.
void SendText(App& app, std::string_view bytes);
void SendLine(App& app, std::string_view bytes = "");
// leftMargin blanks.
std::string MarginBlanks(const PrinterState& p);
// A shown row number with leading zeros to three digits.
std::string RowLabel(int shownRow);
// The design name in capitals.
std::string UpperName(const DesignState& d);

// Row 25 while printing: the "Printing" message over columns 1 to 70.
void ShowPrintingMessage(App& app);
// Clears row 25, then the "Printing" message and "Row:".
void BeginPrintingStatus(App& app);
void ShowRowLabelWord(App& app);
void ShowPrintedRow(App& app, int shownRow);
// One key without waiting after a row: true when the printout is to end
// (Esc, or Esc while holding after "H").
bool RowKeyEndsPrintout(App& app);

}  // namespace vortan
