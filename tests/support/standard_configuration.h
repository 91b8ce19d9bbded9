#pragma once
#include <filesystem>
#include <string>

#include "configuration/configuration.h"

namespace brevane::testing {

// The station's usual configuration, the one good MARSGRAM.DAT that every
// test and end-to-end run starts from: tests/support/MARSGRAM.DAT. Its
// window colours all differ (the menu's white on blue is not the highlight
// bar's black on light grey) and its display pause is one second, so runs
// stay fast and a test can tell the windows apart.
std::filesystem::path standardConfigurationFile();
// The file's bytes: one line of 23 fields ended by CR LF.
std::string standardConfigurationLine();
// The record that the file loads into at start-up.
Configuration standardConfiguration();

} // namespace brevane::testing
