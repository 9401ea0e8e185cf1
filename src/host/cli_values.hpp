#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vortan {

// The check an option's value passes: "" when it does, else the reason, in
// the words of the option error ("takes 1 to 1000").
using ValueCheck = std::function<std::string(const std::string&)>;

// A whole number from lo to hi.
ValueCheck WholeFrom(int lo, int hi);
// One of the words; any case where anyCase.
ValueCheck OneOf(const std::vector<std::string>& words, bool anyCase = false);
// A colour list such as 0,15.
ValueCheck ColourListCheck();
// Two whole numbers from lo to hi with a comma between; words names them ("STITCHES,ROWS").
ValueCheck PairCheck(int lo, int hi, const std::string& words);
// Rows FIRST-LAST of the design, 1 <= FIRST <= LAST <= 180.
ValueCheck RowRangeCheck();

// A colour list that passed its check: a bit for each colour.
std::uint16_t ColourList(const std::string& v);
// "a, b or c".
std::string ListText(const std::vector<std::string>& words, const std::string& last);
// "needs IN and OUT" for the value words "IN OUT".
std::string Needs(const std::string& values);
bool EndsWithNoCase(const std::string& name, const std::string& end);

}  // namespace vortan
