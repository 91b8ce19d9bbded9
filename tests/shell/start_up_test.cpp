/*
 * Starts the program with different contents of MARSGRAM.DAT and checks what follows. The string
 * given to ProgramRun is the file's content; without one, a configuration that loads is used. A
 * file that loads leads through the title to the main menu, and one that does not leads through a
 * warning and the setup, which keptSetupKeys() answers. Pauses are recorded with their length and
 * their screen, so the tests can look at windows that have closed again.
 */
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_picture.h"
#include "support/setup_script.h"

namespace brevane::testing {
namespace {

// Compared byte for byte with row 3 of the screen, so the spelling must be that of the program.
constexpr const char* MissingWarning = "MARSGRAM.DAT non-existant or incomplete!";

TEST(StartUp, TitleForThePauseThenMenu) {
    ProgramRun run;
    // False means the keys ran out with the program still waiting; leaving through Exit gives
    // true.
    EXPECT_FALSE(run.run(""));
    const auto& pauses = run.platform().pauses();
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0], 1);
    const ScreenImage& title = run.platform().screensAtPauses().at(0);
    // Rows 10 to 16. The version stands on row 15, the row WarnsThenSetup searches to show that no
    // title appeared. A version of another length changes the padding its row needs to stay 30
    // wide.
    const Region window{.top = 10, .left = 26, .height = 7, .width = 30};
    EXPECT_TRUE(looksLike(title, window,
                          {
                              "╓────────────────────────────╖",
                              "║           Brevane          ║",
                              "║    MARSgram preparation    ║",
                              "║    for the MARS station    ║",
                              "║                            ║",
                              "║         Version " BREVANE_VERSION "        ║",
                              "╙────────────────────────────╜",
                          },
                          {{'t', 112}}, std::vector<std::string>(7, std::string(30, 't'))));
    // The title closes over the cleared screen; the main menu follows.
    EXPECT_EQ(run.row(10).substr(0, 19), std::string(19, ' '));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

class NoConfigFile : public ::testing::TestWithParam<const char*> {};

TEST_P(NoConfigFile, WarnsThenSetup) {
    ProgramRun run{GetParam()};
    EXPECT_FALSE(run.run(""));
    const ScreenImage& first = run.platform().screensAtPauses().at(0);
    EXPECT_TRUE(looksLike(first, screenRows(1, 5),
                          {
                              "",
                              "            ╓─[ Warning! ]─────────────────────────────╖",
                              "            ║ MARSGRAM.DAT non-existant or incomplete! ║",
                              "            ╙──────────────────────────────────────────╜",
                              "",
                          }));
    // The defaults are in effect: a pause of 5 seconds.
    EXPECT_EQ(run.platform().pauses()[0], 5);
    // No title on this road: the main setup follows with its first question.
    for (const ScreenImage& screen : run.platform().screensAtPauses())
        EXPECT_EQ(textRow(screen, 15).find("Version " BREVANE_VERSION), std::string::npos);
    EXPECT_TRUE(run.sawText("The MARS STATION CALL is "));
    EXPECT_EQ(setupEntry(run.state()), SetupEntry::Menu);
}

TEST_P(NoConfigFile, MenuAfterSetup) {
    ProgramRun run{GetParam()};
    EXPECT_FALSE(run.run(keptSetupKeys()));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(16, 30), 112); // the first item, as on any first menu
    EXPECT_NE(run.directory().read("MARSGRAM.DAT").find("\"PST\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, NoConfigFile,
                         ::testing::Values("", "\r\n", "   ", "\"ONLY\",\"TWO\"\r\n"));

TEST(StartUp, KeepsFieldsOfIncompleteFile) {
    // Ten fields: the first nine and torMode are read, field 11 is missing.
    ProgramRun run{"\"CALL\",\"OP\",\"A1\",\"A2\",\"CITY\",\"CA\",\"92140\",\"555\",\"EST\",2\r\n"};
    EXPECT_FALSE(run.run(""));
    const Configuration& config = run.parts().config;
    EXPECT_EQ(config.stationCall, "CALL");
    EXPECT_EQ(config.torTimeZone, "EST");
    EXPECT_EQ(config.torMode, 2);
    // From here on the values are defaults: torMode was the last field read, and the fields up to
    // it are kept although the file counts as incomplete.
    EXPECT_EQ(config.promptColor, 7);
    EXPECT_EQ(config.menuWindowColor, 7);
    EXPECT_EQ(config.messageDelay, 5);
}

struct DamagedFile {
    const char* name;
    std::string content;
    bool loads;
};

// Builds all 23 fields: 15 fixed ones, the colours and the delay. colours must hold seven values
// joined by commas, or the delay lands in the wrong field; the fourth is the menu window's.
std::string completeLineWith(const std::string& colours, const std::string& delay) {
    return "\"C\",\"O\",\"A\",\"\",\"CITY\",\"CA\",\"Z\",\"P\",\"PST\",1,\"\",\"R1\",\"R2\",\"R3\","
           "\"\"," +
           colours + "," + delay + "\r\n";
}

// The line must end in CR LF: size() - 2 is then the CR. A line shorter than two characters makes
// erase throw, as the position wraps around.
std::string lfOnly(std::string line) {
    line.erase(line.size() - 2, 1);
    return line;
}

class DamagedStartUp : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedStartUp, NoCrash) {
    ProgramRun run{GetParam().content};
    // Exit from the main menu, after the setup when the file did not load.
    EXPECT_TRUE(run.run((GetParam().loads ? "" : keptSetupKeys()) + "<Up><Enter>"));
    bool warned = false;
    for (const ScreenImage& image : run.platform().screensAtPauses())
        warned = warned || textRow(image, 3).find(MissingWarning) != std::string::npos;
    EXPECT_EQ(warned, !GetParam().loads);
    for (int pause : run.platform().pauses()) {
        EXPECT_GE(pause, 0);
        EXPECT_LE(pause, 30);
    }
}

// NulBytes gives its length because the string would otherwise end at its first zero byte. Only
// the contents without a complete line of fields fail to load; wrong numbers in a complete line do
// not.
INSTANTIATE_TEST_SUITE_P(
    , DamagedStartUp,
    ::testing::Values(
        DamagedFile{"Binary", std::string("\x01\xff\xfe\x80\x1b[2J", 8), false},
        DamagedFile{"NulBytes", std::string("\"A\0B\",\0\0\0,", 10), false},
        DamagedFile{"HugeLine", std::string(4 * 1024 * 1024, 'X'), false},
        DamagedFile{"HugeQuoteLine", std::string(3 * 1024 * 1024, 'Y').insert(0, 1, '"'), false},
        DamagedFile{"LfOnly", lfOnly(completeLineWith("7,7,79,31,47,63,30", "1")), true},
        DamagedFile{"TextAsNumbers", completeLineWith("\"RED\",x,y,z,\"\",7,7", "\"SOON\""), true},
        DamagedFile{"OutOfRange", completeLineWith("99999,-5,300,1e9,-32769,70000,256", "99999"),
                    true},
        DamagedFile{"NegativeDelay", completeLineWith("7,7,79,31,47,63,30", "-20"), true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StartUp, KeepsDamagedPauseInRange) {
    ProgramRun run{completeLineWith("7,7,79,31,47,63,30", "3000")};
    run.run("");
    ASSERT_FALSE(run.platform().pauses().empty());
    // 3000 is cut to the upper limit, not replaced by the default of 5.
    EXPECT_EQ(run.platform().pauses()[0], 30);
}

// A menu colour of 256 would be black on black (its low byte is 0): the
// menu is drawn in the default colour instead.
TEST(StartUp, OutOfRangeColourIsDefault) {
    ProgramRun run{completeLineWith("7,7,79,256,47,63,30", "1")};
    run.run("");
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    // Row 17 is used since item 1 on row 16 carries the highlight, not the menu colour.
    EXPECT_EQ(run.attribute(17, 30), DefaultColour);
}

} // namespace
} // namespace brevane::testing
