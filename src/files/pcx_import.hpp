#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

constexpr int kPcxHeaderSize = 128;

// Reads the top-left 180 x 180 pixels of an 8-bit PCX picture into the
// grid. Returns 0 or the number of the failure; errorCode is left alone.
int ImportPcx(App& app, const std::string& name);

}  // namespace vortan
