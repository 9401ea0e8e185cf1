#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vortan::testing {

// Reading an SVG the program wrote, as text: enough for its own files.

// Every element of the tag, from "<tag" to its ">".
std::vector<std::string> SvgElements(const std::string& svg, std::string_view tag);
// The value of the element's attribute; "" without one.
std::string SvgAttribute(const std::string& element, std::string_view name);
// The numbers of a text such as a path's d: 12, -3, 4.5.
std::vector<double> NumbersIn(const std::string& text);

}  // namespace vortan::testing
