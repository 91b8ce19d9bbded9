#pragma once
#include <filesystem>
#include <span>
#include <string_view>

namespace brevane {

// A small station's data directory for whole-program runs with random
// keys: the usual MARSGRAM.DAT, a printer definition, a traffic file of a
// TEXT and an NMAT ONE message, one saved MARSgram and a print file of
// two records, so every flow of the main menu finds something to work on.
struct FixtureFile {
    std::string_view name;
    std::string_view content;
};

inline constexpr std::string_view FixtureConfiguration = "MARSGRAM.DAT";
inline constexpr std::string_view FixturePrinterDefinition = "DEFPRNTR.PTR";
inline constexpr std::string_view FixtureTraffic = "TRAFFIC.TXT";
inline constexpr std::string_view FixtureSaved = "MG001.TXT";
inline constexpr std::string_view FixturePrintFile = "MARSGRAM.LIS";

std::span<const FixtureFile> stationFixture();

// Writes every file of the fixture into the directory, replacing any there.
void writeStationFixture(const std::filesystem::path& directory);

} // namespace brevane
