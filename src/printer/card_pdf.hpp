#pragma once

#include <string>

#include "printer/page_output.hpp"
#include "printer/punch_card.hpp"

namespace vortan {

// The card at true size on sheets of the paper, in whole rows: each sheet with
// its heading and row range, "print at 100 %", alignment marks where the card
// goes on, the row numbers, the feed direction and a 50 mm scale bar; the
// holes outlined thin with their centres marked for a hand punch. The title
// is UTF-8.
bool WriteCardPdf(const PunchCard& card, const Paper& paper, const std::string& title, const ByteSink& out);

}  // namespace vortan
