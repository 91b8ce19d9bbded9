#pragma once
#include <filesystem>
#include <memory>

#include "platform/interfaces.h"

namespace brevane {

// One run of Brevane: owns the shared state, the configuration, the
// MARSgram record and the screen layer, and runs start-up and the main
// menu until the operator chooses Exit. The data files are read and
// written in dataDirectory (the current directory of the real program).
class Program {
  public:
    Program(Platform platform, std::filesystem::path dataDirectory);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Returns when the operator chooses Exit.
    void run();

    struct Parts;
    Parts& parts();

  private:
    std::unique_ptr<Parts> parts_;
};

} // namespace brevane
