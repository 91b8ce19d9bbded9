// Random operators on the whole program: seeded key scripts from the
// weighted keys of the fuzz target, each played from start-up on a small
// station's files. A run may end only by running out of keys or at Exit,
// and must leave every file of the station whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "configuration/configuration.h"
#include "platform/headless/monkey_keys.h"
#include "platform/headless/station_fixture.h"
#include "print/printer_definition.h"
#include "saved/saved_names.h"
#include "saved/saved_record.h"
#include "support/program_run.h"

namespace brevane::testing {
namespace {

constexpr int RunsPerBatch = 40;
constexpr std::size_t KeysPerRun = 300;

std::string fixtureContent(std::string_view name) {
    for (const FixtureFile& file : stationFixture())
        if (file.name == name) return std::string(file.content);
    return {};
}

bool isWholeRecord(const std::string& content) {
    SavedFields fields;
    return readSavedFields(content, fields) == SavedFieldCount;
}

// What the run left of the station; empty when every file is whole.
std::string damage(ProgramRun& run) {
    const TempDirectory& dir = run.directory();
    Configuration config;
    if (!loadConfiguration(config, dir.path(), TimeZoneTarget::StartUp))
        return "MARSGRAM.DAT no longer loads";
    if (dir.read(std::string(FixtureTraffic)) != fixtureContent(FixtureTraffic))
        return "the traffic file changed";
    PrinterDefinition definition;
    if (parsePrinterDefinition(dir.read(std::string(FixturePrinterDefinition)), definition) !=
        PrinterDefinitionFieldCount)
        return "DEFPRNTR.PTR is no longer a whole definition";

    // A file the operator agreed to delete may be gone, or saved anew.
    const std::string saved(FixtureSaved);
    if (!run.sawText("Delete file " + saved + "?")) {
        if (!std::filesystem::exists(dir / saved)) return saved + " vanished unasked";
        if (dir.read(saved) != fixtureContent(FixtureSaved)) return saved + " was overwritten";
    }
    const std::string printFile(FixturePrintFile);
    const std::string printed = dir.read(printFile);
    if (!run.sawText("Delete " + printFile + "?")) {
        if (!std::filesystem::exists(dir / printFile)) return printFile + " vanished unasked";
        if (printed.rfind(fixtureContent(FixturePrintFile), 0) != 0)
            return printFile + " lost its records";
    }
    for (const std::string& record : printFileRecords(printed))
        if (!isWholeRecord(record)) return printFile + " holds a broken record";
    for (const std::string& name : dir.names()) {
        if (name.ends_with(".tmp")) return "a temporary file was left: " + name;
        if (isSavedMarsgramName(name, "") && !isWholeRecord(dir.read(name)))
            return name + " is not a whole record";
    }
    return {};
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, KeepsEveryFileWhole) {
    for (int i = 0; i < RunsPerBatch; ++i) {
        const auto seed = static_cast<std::uint32_t>(GetParam() * RunsPerBatch + i + 1);
        const std::string script = seededMonkeyScript(seed, KeysPerRun);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", keys: " + script);
        ProgramRun run("");
        writeStationFixture(run.directory().path());
        try {
            run.run(script);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the run ended by: " << e.what();
            continue;
        }
        EXPECT_EQ(damage(run), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(0, 8));

} // namespace
} // namespace brevane::testing
