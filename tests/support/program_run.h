#pragma once
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "screen_grid.h"
#include "shell/program.h"
#include "shell/program_parts.h"
#include "standard_configuration.h"
#include "temp_directory.h"

namespace brevane::testing {

// The whole program on the headless platform in a temporary directory.
class ProgramRun {
  public:
    // Writes MARSGRAM.DAT with the given content first (none when empty).
    explicit ProgramRun(const std::string& configurationFile = standardConfigurationLine());
    // The same, printing to that printer instead of the headless one.
    ProgramRun(const std::string& configurationFile, PrinterPort& printer);

    // Plays the script from start-up; true when the program ended through
    // Exit, false when the script was used up first.
    bool run(const std::string& script);

    HeadlessPlatform& platform() { return platform_; }
    Program::Parts& parts() { return program_->parts(); }
    SharedState& state() { return parts().state; }
    Marsgram& marsgram() { return parts().marsgram; }
    const TempDirectory& directory() const { return directory_; }

    // The screen as the program's cell model holds it now.
    const ScreenImage& screen() const;
    std::string row(int r) const;
    int attribute(int r, int c) const;
    // The screen shown at the n-th wait for a key (0 the first).
    std::string rowAtWait(std::size_t n, int r) const;
    // True when a screen shown at a wait for a key contained the text.
    bool sawText(const std::string& text) const;
    // The last screen shown at a wait for a key that held the text; null
    // when none did.
    const ScreenImage* lastWaitWith(const std::string& text) const;

  private:
    TempDirectory directory_;
    HeadlessPlatform platform_;
    std::unique_ptr<Program> program_;
};

} // namespace brevane::testing
