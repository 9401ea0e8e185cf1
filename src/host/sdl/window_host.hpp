#pragma once

#include "display/console.hpp"

// The real host: a window with keyboard, pointer and bell while graphics are
// open, the terminal otherwise. The window module's one entry, looked up by
// name when the program loads it; the caller owns the host.
extern "C" vortan::HostIo* VortanMakeWindowHost();
