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

// Damaged files of every kind the program reads: a saved MARSgram cut
// short and one of binary bytes, a print file of broken records, a printer
// definition that stops in a field, a traffic file with an overlong line,
// control bytes and messages that end early.
void damageStation(const TempDirectory& dir) {
    const std::string longLine(5000, 'A');
    dir.write("MG001.TXT", "\"221430Z DEC 26\",\"14");
    dir.write("MG002.TXT", std::string("\0\0\xff\"", 4) + longLine);
    dir.write("MARSGRAM.LIS", "\"A\",\"B\"\r\n\r\n\"" + longLine + "\r\n,,,,\r\n");
    dir.write("DEFPRNTR.PTR", "\"x1\",\"");
    dir.write("TRAFFIC.TXT", "DE ABCD034\r\nR 221430Z DEC 26\r\nFM " + longLine +
                                 "\r\nTO\r\nUNCLAS\r\n" + longLine + "\r\nARL\r\nNMAT ONE\r\n" +
                                 std::string("\0\x01\x1b[", 4) + "\r\nDE ABCD034\n");
}

TEST(DamagedFiles, MonkeyEndsByKeysOrExit) {
    for (std::uint32_t seed = 1; seed <= RunsPerBatch; ++seed) {
        const std::string script = seededMonkeyScript(seed, KeysPerRun);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", keys: " + script);
        ProgramRun run;
        damageStation(run.directory());
        EXPECT_NO_THROW(run.run(script));
    }
}

} // namespace
} // namespace brevane::testing
