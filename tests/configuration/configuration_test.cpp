/*
 * Checks how the configuration file is saved, loaded and repaired, and how unset or extreme
 * settings are brought into range. The file tests each work in a temporary directory of their own,
 * write bytes or save a record there, load it and compare whole records, so a field changed by
 * mistake shows up as well. station(), StationLine and StationFields describe the same settings
 * and must be changed together. The tests after them work on records in memory and need no
 * directory.
 */
#include "configuration/configuration.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>

#include "files/quoted_fields.h"
#include "files/text_file.h"
#include "support/file_size_limit.h"
#include "support/standard_configuration.h"
#include "support/temp_directory.h"

namespace brevane {
namespace {

using namespace std::string_literals;
using testing::readBytes;
using testing::TempDirectory;
using testing::writeBytes;
using Fields = std::vector<std::string>;

// A station's settings with a comma inside a text, an empty second
// address line and a negative number, and a start-up time zone that
// differs from the one the setup editor holds.
Configuration station() {
    Configuration c;
    c.stationCall = "AAR9ZZ";
    c.operatorName = "JOHN Q DOE";
    c.operatorAddress1 = "12 MAIN ST";
    c.operatorAddress2 = "";
    c.operatorCity = "SAN DIEGO, CA";
    c.operatorState = "CA";
    c.operatorZip = "92101";
    c.operatorPhone = "619-555-0100";
    c.timeZone = "PST";
    // Differs from timeZone on purpose: the saved line must hold PST, so a save that took this
    // copy would be noticed.
    c.torTimeZone = "EST";
    c.torMode = 2;
    c.savedPath = "MARS/";
    c.returnAddress1 = "REGION HQ";
    c.returnAddress2 = "BLDG 1";
    c.returnAddress3 = "FT HUACHUCA";
    c.returnAddress4 = "AZ 85613";
    c.promptColor = 14;
    c.textColor = 11;
    c.warningWindowColor = 79;
    c.menuWindowColor = 31;
    c.alphaQuestionWindowColor = 47;
    c.numericQuestionWindowColor = 95;
    c.infoWindowColor = 63;
    c.messageDelay = -9;
    return c;
}

// There are 23 fields, texts in quotes and numbers bare. The tests below count on the order: field
// 9 is the time zone, 10 the torMode, 16 to 22 the colours and 23 the messageDelay.
const std::string StationLine = "\"AAR9ZZ\",\"JOHN Q DOE\",\"12 MAIN ST\",\"\",\"SAN DIEGO, CA\","
                                "\"CA\",\"92101\",\"619-555-0100\",\"PST\",2,\"MARS/\","
                                "\"REGION HQ\",\"BLDG 1\",\"FT HUACHUCA\",\"AZ 85613\","
                                "14,11,79,31,47,95,63,-9";

// The same fields one by one.
const Fields StationFields = {"\"AAR9ZZ\"",
                              "\"JOHN Q DOE\"",
                              "\"12 MAIN ST\"",
                              "\"\"",
                              "\"SAN DIEGO, CA\"",
                              "\"CA\"",
                              "\"92101\"",
                              "\"619-555-0100\"",
                              "\"PST\"",
                              "2",
                              "\"MARS/\"",
                              "\"REGION HQ\"",
                              "\"BLDG 1\"",
                              "\"FT HUACHUCA\"",
                              "\"AZ 85613\"",
                              "14",
                              "11",
                              "79",
                              "31",
                              "47",
                              "95",
                              "63",
                              "-9"};

// The count must not exceed 23, since resize would otherwise add empty fields instead of cutting
// some off.
Fields firstFields(std::size_t count) {
    Fields fields = StationFields;
    fields.resize(count);
    return fields;
}

// The station as the setup editor loads it into a fresh record.
Configuration stationAsLoadedBySetup() {
    Configuration expected = station();
    // A load for the setup editor puts the file's zone into timeZone only, so the other copy keeps
    // the value of a fresh record and not station()'s EST.
    expected.torTimeZone = Configuration().torTimeZone;
    return expected;
}

class ConfigFile : public ::testing::Test {
  protected:
    void writeFile(const std::string& bytes) { writeBytes(dir / ConfigurationFileName, bytes); }
    // Loads as the setup editor unless told otherwise, which is why most results are compared with
    // stationAsLoadedBySetup().
    bool load(Configuration& config, TimeZoneTarget target = TimeZoneTarget::SetupEditor) {
        return loadConfiguration(config, dir.path(), target);
    }
    TempDirectory dir;
};

TEST_F(ConfigFile, SavedAsOneCrLfLine) {
    ASSERT_TRUE(saveConfiguration(station(), dir.path()));
    EXPECT_EQ(readBytes(dir / ConfigurationFileName), StationLine + "\r\n");
    // The directory may hold nothing but the configuration file, so a working file left behind by
    // the save would fail here.
    EXPECT_EQ(dir.names(), Fields{ConfigurationFileName});

    Configuration loaded;
    ASSERT_TRUE(load(loaded));
    EXPECT_EQ(loaded, stationAsLoadedBySetup());
}

// The file every scenario starts from holds what the tests take it to hold,
// and the program writes it back byte for byte.
TEST_F(ConfigFile, StandardFileRoundTrips) {
    writeFile(testing::standardConfigurationLine());
    Configuration loaded;
    ASSERT_TRUE(load(loaded, TimeZoneTarget::StartUp));
    EXPECT_EQ(loaded, testing::standardConfiguration());

    // A start-up load fills torTimeZone and leaves timeZone alone; without this copy the zone just
    // loaded would not reach the saved line.
    loaded.timeZone = loaded.torTimeZone; // the copy that a save writes
    ASSERT_TRUE(saveConfiguration(loaded, dir.path()));
    EXPECT_EQ(readBytes(dir / ConfigurationFileName), testing::standardConfigurationLine());
}

// Each half marks the copy that must be left alone with OLD, then checks that PST went to the
// other one alone.
TEST_F(ConfigFile, TimeZoneToWhoeverLoads) {
    writeFile(StationLine + "\r\n");
    Configuration atStartUp;
    atStartUp.timeZone = "OLD";
    ASSERT_TRUE(load(atStartUp, TimeZoneTarget::StartUp));
    EXPECT_EQ(atStartUp.torTimeZone, "PST");
    EXPECT_EQ(atStartUp.timeZone, "OLD");

    Configuration inSetup;
    inSetup.torTimeZone = "OLD";
    ASSERT_TRUE(load(inSetup, TimeZoneTarget::SetupEditor));
    EXPECT_EQ(inSetup.timeZone, "PST");
    EXPECT_EQ(inSetup.torTimeZone, "OLD");
}

// The 22 fields that are there are stored although the load reports failure. The preset delay of
// 17 is neither the default 5 nor the station's -9, so it shows that the missing field was not
// touched or reset.
TEST_F(ConfigFile, EndAfter22FailsKeeps22) {
    writeFile(files::joinFields(firstFields(22)) + "\r\n");
    Configuration loaded;
    loaded.messageDelay = 17;
    EXPECT_FALSE(load(loaded));
    Configuration expected = stationAsLoadedBySetup();
    expected.messageDelay = 17;
    EXPECT_EQ(loaded, expected);
}

// The file ends after torMode. As this is a start-up load, field 9 is expected in torTimeZone, and
// the fields from savedPath on must equal those of a fresh record.
TEST_F(ConfigFile, TenFieldsLeaveTheRest) {
    writeFile(files::joinFields(firstFields(10)) + "\r\n");
    Configuration loaded;
    EXPECT_FALSE(load(loaded, TimeZoneTarget::StartUp));
    Configuration expected;
    const Configuration full = station();
    expected.stationCall = full.stationCall;
    expected.operatorName = full.operatorName;
    expected.operatorAddress1 = full.operatorAddress1;
    expected.operatorAddress2 = full.operatorAddress2;
    expected.operatorCity = full.operatorCity;
    expected.operatorState = full.operatorState;
    expected.operatorZip = full.operatorZip;
    expected.operatorPhone = full.operatorPhone;
    expected.torTimeZone = full.timeZone;
    expected.torMode = full.torMode;
    EXPECT_EQ(loaded, expected);
    // Spelled out as numbers because the comparison above would still pass if the defaults
    // themselves changed.
    EXPECT_EQ(loaded.infoWindowColor, 7);
    EXPECT_EQ(loaded.messageDelay, 5);
}

// One damaged file and what loading it must give. An empty check means that only the answer of the
// load matters.
struct DamagedCase {
    const char* name;
    std::string bytes;
    std::optional<bool> loads; // none: either answer is fine, as long as it answers
    std::function<void(const Configuration&)> check;
};

// The fixed seed gives the same bytes in each run, so a failure can be repeated.
std::string randomBytes(std::size_t count) {
    std::mt19937 generator(1);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xff);
    return bytes;
}

// The number counts from 1, so 10 replaces torMode. The text goes in as written, and the caller
// supplies the quotes where the field needs them.
std::string withField(std::size_t number, const std::string& written) {
    Fields fields = StationFields;
    fields[number - 1] = written;
    return files::joinFields(fields) + "\r\n";
}

TEST_F(ConfigFile, DamagedNeverCrashes) {
    const std::string big(5 * 1024 * 1024, 'A');
    // Fields 2 to 23, to stand behind the huge first field so that the line still has all 23.
    const Fields rest(StationFields.begin() + 1, StationFields.end());
    // Literals with a NUL inside carry the s suffix, which keeps their full length; a plain
    // literal turned into a string would end at the NUL.
    const DamagedCase cases[] = {
        {"empty", "", false, {}},
        {"only a line end", "\r\n", false, {}},
        {"one field", "\"X\"\r\n", false, {}},
        {"binary", randomBytes(65536), std::nullopt, {}},
        {"NUL bytes in a text", withField(1, "\"AA\0R9\""s), true,
         [](const Configuration& c) { EXPECT_EQ(c.stationCall, "AA\0R9"s); }},
        {"NUL bytes everywhere", std::string(4096, '\0'), false, {}},
        {"a field of megabytes", "\"" + big + "\"," + files::joinFields(rest) + "\r\n", true,
         [&](const Configuration& c) { EXPECT_EQ(c.stationCall.size(), big.size()); }},
        {"megabytes without a separator", big, false, {}},
        {"megabytes of commas", std::string(big.size(), ','), true,
         [](const Configuration& c) {
             // The file holds far more than 23 empty fields and loads all the same. An empty
             // number is read as 0, not left at the default delay of 5.
             EXPECT_EQ(c.stationCall, "");
             EXPECT_EQ(c.messageDelay, 0);
         }},
        {"LF line end", StationLine + "\n", true,
         [](const Configuration& c) { EXPECT_EQ(c, stationAsLoadedBySetup()); }},
        {"CR line end", StationLine + "\r", true,
         [](const Configuration& c) { EXPECT_EQ(c, stationAsLoadedBySetup()); }},
        {"text where numbers belong", withField(10, "\"TWO\""), true,
         [](const Configuration& c) { EXPECT_EQ(c.torMode, 0); }},
        {"numbers out of range", withField(10, "99999"), true,
         [](const Configuration& c) { EXPECT_EQ(c.torMode, 32767); }},
        {"a delay far below zero", withField(23, "-70000"), true,
         [](const Configuration& c) {
             // Numbers stop at the 16-bit limits. Wrapping around instead would turn -70000 into
             // -4464, which the pause below would not reveal, since it is 0 for both.
             EXPECT_EQ(c.messageDelay, -32768);
             EXPECT_EQ(displayPause(c), 0);
         }},
        {"a quote never closed", "\"AAR9ZZ,\"JOHN\r\n", false, {}},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.bytes);
        // A fresh record for each case, so that values from the case before cannot satisfy a
        // check.
        Configuration loaded;
        const bool result = load(loaded);
        // Asks whether an answer is prescribed, not whether it is true: a case that must fail to
        // load enters here as well.
        if (c.loads) {
            EXPECT_EQ(result, *c.loads);
        }
        // Calling an empty std::function would throw, so cases without a check are passed over.
        if (c.check) c.check(loaded);
    }
}

// A line end separates fields just as a comma does: the 23 fields on 23 lines load like the single
// line.
TEST_F(ConfigFile, FieldsOnLfLinesLoad) {
    std::string bytes;
    for (const std::string& field : StationFields)
        bytes += field + "\n";
    writeFile(bytes);
    Configuration loaded;
    ASSERT_TRUE(load(loaded));
    EXPECT_EQ(loaded, stationAsLoadedBySetup());
}

TEST_F(ConfigFile, MissingOrUnreadable) {
    Configuration loaded;
    EXPECT_FALSE(load(loaded));
    // Now the name exists but belongs to a directory, which cannot be read as a file. The
    // comparison at the end covers both attempts: neither may change the record.
    std::filesystem::create_directory(dir / ConfigurationFileName);
    EXPECT_FALSE(load(loaded));
    EXPECT_EQ(loaded, Configuration());
}

// A file found under the lower-case name is also the one a save replaces. A second file under the
// usual name would show in the directory listing, and the last load proves that the new call sign
// went into the existing file.
TEST_F(ConfigFile, LowerCaseNameIsUsed) {
    writeBytes(dir / "marsgram.dat", StationLine + "\r\n");
    Configuration loaded;
    ASSERT_TRUE(load(loaded));
    loaded.stationCall = "AAR1AA";
    ASSERT_TRUE(saveConfiguration(loaded, dir.path()));
    EXPECT_EQ(dir.names(), Fields{"marsgram.dat"});
    Configuration again;
    ASSERT_TRUE(load(again));
    EXPECT_EQ(again.stationCall, "AAR1AA");
}

TEST_F(ConfigFile, FailedSaveLosesNothing) {
    writeFile(StationLine + "\r\n");
    Configuration changed = station();
    changed.operatorName = "SOMEONE ELSE";
    {
        // StationLine is much longer than 16 bytes, so the write breaks off partway. The block
        // ends the limit before the checks go on.
        testing::FileSizeLimit limit(16); // the disk fills up while the new file is written
        EXPECT_FALSE(saveConfiguration(changed, dir.path()));
    }
    // The old bytes must survive in full, which rules out writing over the file in place, and the
    // partly written new file must be gone.
    EXPECT_EQ(readBytes(dir / ConfigurationFileName), StationLine + "\r\n");
    EXPECT_EQ(dir.names(), Fields{ConfigurationFileName});
}

// Tries two places where saving and creating must both fail: a directory that does not exist, and
// one where the file's name is taken by a directory.
TEST_F(ConfigFile, SaveWhereNoFileCanBe) {
    EXPECT_FALSE(saveConfiguration(station(), dir.path() / "NOWHERE"));
    EXPECT_FALSE(createEmptyConfigurationFile(dir.path() / "NOWHERE"));
    // The directory inside makes the obstacle non-empty; that it is still there afterwards shows
    // that neither call cleared the way by deleting.
    std::filesystem::create_directories(dir.path() / ConfigurationFileName / "KEEP");
    EXPECT_FALSE(saveConfiguration(station(), dir.path()));
    EXPECT_FALSE(createEmptyConfigurationFile(dir.path()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ConfigurationFileName / "KEEP"));
    EXPECT_EQ(dir.names(), Fields{ConfigurationFileName});
}

// Creating the empty file over an existing one drops its contents, and a load then reports failure
// as for any file that ends too early.
TEST_F(ConfigFile, EmptyFileIsIncomplete) {
    writeFile(StationLine + "\r\n");
    ASSERT_TRUE(createEmptyConfigurationFile(dir.path()));
    EXPECT_EQ(readBytes(dir / ConfigurationFileName), "");
    Configuration loaded;
    EXPECT_FALSE(load(loaded));
}

TEST(SetupDefaults, EmptyZeroGetDefaults) {
    Configuration config;
    // Set to 0 by hand because a fresh record already holds usable values here, such as 7 and 5,
    // and the defaults would have nothing to replace.
    config.promptColor = 0;
    config.textColor = 0;
    config.messageDelay = 0;
    config.warningWindowColor = 0;
    applySetupDefaults(config);
    for (const std::string* text :
         {&config.stationCall, &config.operatorName, &config.operatorAddress1,
          &config.operatorAddress2, &config.operatorCity, &config.operatorState,
          &config.operatorZip, &config.operatorPhone, &config.timeZone, &config.savedPath,
          &config.returnAddress1, &config.returnAddress2, &config.returnAddress3,
          &config.returnAddress4})
        EXPECT_EQ(*text, "<BLANK>");
    EXPECT_EQ(config.torTimeZone, ""); // the start-up copy is not the setup's
    EXPECT_EQ(config.torMode, 1);
    EXPECT_EQ(config.promptColor, 7);
    EXPECT_EQ(config.textColor, 7);
    EXPECT_EQ(config.messageDelay, 5);
    EXPECT_EQ(config.warningWindowColor, 0); // window colours stay
}

// Only the empty second address line is filled in. The delay of -9 stays, so a negative number
// does not count as unset; only 0 does.
TEST(SetupDefaults, ValuesThatAreSetStay) {
    Configuration config = station();
    applySetupDefaults(config);
    Configuration expected = station();
    expected.operatorAddress2 = "<BLANK>";
    EXPECT_EQ(config, expected);
}

// A damaged file's colours outside the setup's ranges are light grey on
// black; those within them stay, even when the file ends early.
TEST(ConfigColours, OutOfRangeIsDefault) {
    // The first row holds the outermost values that stay: 1 and 31 for the first two colours, 1
    // and 255 for the window colours. The second goes just past them, with 0, 32 and 256, and
    // further out.
    const struct {
        const char* colours;
        std::array<int, 7> loaded;
    } cases[] = {
        {"1,31,1,255,2,3,4,5", {1, 31, 1, 255, 2, 3, 4}},
        {"0,32,0,256,-1,300,-32768,5", {7, 7, 7, 7, 7, 7, 7}},
        {"-5,99", {7, 7, 7, 7, 7, 7, 7}}, // ends early: the rest keep 7
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours);
        Configuration config;
        // The first 15 fields end before the colours, so the listed numbers become fields 16 to 22
        // and the final 5 the delay. The return value is left unchecked because the last row is
        // cut short.
        parseConfiguration(config, files::joinFields(firstFields(15)) + "," + c.colours,
                           TimeZoneTarget::StartUp);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        EXPECT_EQ((std::array{config.promptColor, config.textColor, config.warningWindowColor,
                              config.menuWindowColor, config.alphaQuestionWindowColor,
                              config.numericQuestionWindowColor, config.infoWindowColor}),
                  c.loaded);
    }
}

TEST(DisplayPause, KeptWithinThirtySeconds) {
    // Covers both ends of what a load can store, -32768 and 32767, and the steps around each
    // limit: -1 gives 0, 30 stays 30 and 31 becomes 30.
    const std::pair<int, int> cases[] = {{-32768, 0}, {-1, 0},  {0, 0},     {1, 1},
                                         {30, 30},    {31, 30}, {32767, 30}};
    for (const auto& [delay, pause] : cases) {
        Configuration config;
        config.messageDelay = delay;
        EXPECT_EQ(displayPause(config), pause) << "messageDelay " << delay;
    }
}

} // namespace
} // namespace brevane
