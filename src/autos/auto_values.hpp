#pragma once

#include <string>
#include <string_view>

#include "core/state.hpp"

namespace vortan {

// The decimal digits of n, zero-padded to three ("007"); 1000 and more keep
// all their digits; 0 and negative numbers give "".
std::string FormatAutoNumber(int n);
// The numeric value of an auto value text, read like a typed number
// (leading digits, blanks skipped), rounded; "" and junk give 0.
int AutoValueNumber(std::string_view text);
// The arithmetic of the "{#" forms "++", "--", "+", "-", "*", "/", "%" on n,
// the step being auto value 3: three digits, "000" below 0, "+" above 999.
std::string StepAutoValue(const AutoState& a, std::string_view form, int n);

}  // namespace vortan
