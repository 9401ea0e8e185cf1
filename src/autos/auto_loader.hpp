#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// Reads an auto file into the ten autos; 0, or the number of the failure
// that kept the file from being opened or read.
int LoadAutoFile(App& app, const std::string& name);
void ClearAllAutos(AutoState& a);

}  // namespace vortan
