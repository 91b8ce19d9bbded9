#pragma once
#include <filesystem>

#include "configuration/configuration.h"
#include "screen/ui.h"

namespace brevane {

inline constexpr const char* ProgramName = "Brevane";
inline constexpr const char* CreditLine1 = "MARSgram preparation";
inline constexpr const char* CreditLine2 = "for the MARS station";

// Start-up: defaults, the configuration file, and the title window; or,
// when MARSGRAM.DAT is missing or incomplete, the warning that says so.
class StartUp {
  public:
    StartUp(Ui& ui, SharedState& state, Configuration& config, std::filesystem::path directory)
        : ui_(ui), state_(state), config_(config), directory_(std::move(directory)) {}

    // True when the configuration loaded; false after the failure warning.
    bool run();

  private:
    void showTitle();

    Ui& ui_;
    SharedState& state_;
    Configuration& config_;
    std::filesystem::path directory_;
};

} // namespace brevane
