// The whole program under random operators: each input becomes a key
// script (one key a byte, weighted towards the keys that lead into the
// flows) played from start-up in a data directory holding a small
// station's files. A run ends when the keys run out or at Exit; anything
// else (a crash, a sanitizer report, an exception, a loop that never asks
// for a key) is a fault. MARSGRAM.DAT must still load afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "configuration/configuration.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/monkey_keys.h"
#include "platform/headless/station_fixture.h"
#include "shell/program.h"

namespace {

// Long enough for a keyboard run, the editor and the print menu; short
// enough that a run takes milliseconds.
constexpr std::size_t MaxKeys = 400;

// One directory for the whole fuzzing process, emptied before each run
// and removed when the process ends.
class DataDirectory {
  public:
    DataDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brevane-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~DataDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& dataDirectory() {
    static const DataDirectory directory;
    return directory.path();
}

void freshStation(const std::filesystem::path& directory) {
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        std::filesystem::remove_all(entry.path());
    brevane::writeStationFixture(directory);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& directory = dataDirectory();
    freshStation(directory);
    const std::string script =
        brevane::monkeyScript(std::string_view(reinterpret_cast<const char*>(data), size), MaxKeys);
    {
        brevane::HeadlessPlatform platform;
        brevane::Program program(platform.platform(), directory);
        platform.type(script);
        try {
            program.run();
        } catch (const brevane::ScriptEnded&) {
        }
    }
    // The setup writes a whole file or none, and nothing else writes it.
    brevane::Configuration config;
    if (!brevane::loadConfiguration(config, directory, brevane::TimeZoneTarget::StartUp))
        std::abort();
    return 0;
}
