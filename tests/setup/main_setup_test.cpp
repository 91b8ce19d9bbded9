// The main setup as the operator goes through it, from a first start and
// from the main menu, and what it leaves in MARSGRAM.DAT.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "support/program_run.h"
#include "support/screen_grid.h"
#include "support/screen_picture.h"
#include "support/seen_screens.h"

namespace brevane::testing {
namespace {

constexpr const char* EnterSetup = "<Down><Down><Down><Enter>";
constexpr const char* MainSetupItem = "<Enter>";

// The answers of a new station after a failed start-up load: the case
// stays as typed there, an empty time zone is refused until one of the
// eight is typed, and an empty second address line empties it.
std::string newStationKeys() {
    return "NNN0XYZ<Enter>"
           "John Operator<Enter>"
           "1 MAIN ST<Enter>"
           "<Enter>" // second address line: "<BLANK>" becomes empty
           "San Diego, North<Enter>"
           "CA<Enter>"
           "92140<Enter>"
           "555-1234<Enter>"
           "<Enter>"    // time zone "<BLANK>": refused, the step again
           "PST<Enter>" // time zone
           "2<Enter>"   // GMT
           "saved<Enter>"
           "REGION HQ<Enter>"
           "LINE 2<Enter>"
           "LINE 3<Enter>"
           "<Enter>" // fourth line emptied
           "<Enter>" // colours as they are
           "3<Enter>"
           "Y<Enter>";
}

TEST(MainSetup, FirstStartWritesWholeFile) {
    ProgramRun run{""};
    EXPECT_FALSE(run.run(newStationKeys()));
    EXPECT_EQ(run.directory().read("MARSGRAM.DAT"),
              "\"NNN0XYZ\",\"John Operator\",\"1 MAIN ST\",\"\",\"San Diego, North\",\"CA\","
              "\"92140\",\"555-1234\",\"PST\",2,\"saved/\",\"REGION HQ\",\"LINE 2\",\"LINE 3\","
              "\"\",7,7,7,7,7,7,7,3\r\n");
    // The time of receipt goes on with the zone loaded at start-up.
    EXPECT_EQ(run.parts().config.torTimeZone, "");
    EXPECT_EQ(run.parts().config.messageDelay, 3);
    // The main menu follows on its first item, the setup's screen cleared.
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(16, 30), 112);
    EXPECT_EQ(run.row(1), std::string(80, ' '));
}

TEST(MainSetup, FirstStartCreatesEmptyFile) {
    ProgramRun run{""};
    EXPECT_FALSE(run.run(""));
    const auto& pauses = run.platform().pauses();
    // Start-up warning, the setup's file error report, then 2 seconds.
    ASSERT_EQ(pauses.size(), 3u);
    EXPECT_EQ(pauses[2], 2);
    const ScreenImage& told = run.platform().screensAtPauses()[2];
    EXPECT_EQ(textAt(told, 1, 20, 29), "Brevane Program Setup Routine");
    EXPECT_EQ(textAt(told, 3, 1, 71),
              "This routine is used to set up constants for use by the Brevane program");
    EXPECT_EQ(textAt(told, 5, 1, 67),
              "The data file MARSGRAM.DAT does not exist in the default directory!");
    EXPECT_EQ(textAt(told, 6, 1, 28), "Now creating the file.......");
    EXPECT_TRUE(screenHolds(run.platform().screensAtPauses()[1], "File MARSGRAM.DAT not found!"));
    EXPECT_EQ(run.directory().read("MARSGRAM.DAT"), "");
    // The first question shows the setup default and takes 8 characters.
    EXPECT_TRUE(screenHolds(run.platform().screen(),
                            "The MARS STATION CALL is <BLANK>  Enter new CALL "
                            "(<Enter> = No change)? "));
}

// An existing MARSGRAM.DAT that cannot be used is reported for what it
// is and kept as it is, until the summary's Y replaces it with a file the
// next start can read.
TEST(MainSetup, DamagedFileKeptUntilY) {
    const struct {
        const char* name;
        std::string content;
        mode_t mode;
        const char* report;
        const char* said;
    } cases[] = {
        {"incomplete", "\"ONLY\",\"TWO\"\r\n", 0644, "Error  62 opening file MARSGRAM.DAT",
         "The data file MARSGRAM.DAT is incomplete!"},
        {"too large", std::string(16 * 1024 * 1024 + 1, 'X'), 0644,
         "Error  77 opening file MARSGRAM.DAT", "The data file MARSGRAM.DAT cannot be read!"},
        {"unreadable", standardConfigurationLine(), 0200, "Error  70 opening file MARSGRAM.DAT",
         "The data file MARSGRAM.DAT cannot be read!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Root reads any file, whatever its mode.
        if (c.mode == 0200 && ::geteuid() == 0) continue;
        for (const bool confirmed : {false, true}) {
            ProgramRun run{c.content};
            const std::filesystem::path file = run.directory().path() / "MARSGRAM.DAT";
            ::chmod(file.c_str(), c.mode);
            run.run(confirmed ? newStationKeys() : "");
            if (!confirmed) {
                EXPECT_TRUE(shownToOperator(run.platform(), c.report));
                EXPECT_TRUE(shownToOperator(run.platform(), c.said));
                EXPECT_FALSE(shownToOperator(run.platform(), "does not exist"));
                ::chmod(file.c_str(), 0600);
                EXPECT_EQ(run.directory().read("MARSGRAM.DAT"), c.content);
                continue;
            }
            const auto readable = std::filesystem::perms::owner_read;
            EXPECT_EQ(std::filesystem::status(file).permissions() & readable, readable);
            EXPECT_NE(run.directory().read("MARSGRAM.DAT").find("\"John Operator\""),
                      std::string::npos);
        }
    }
}

// From the main menu: answers in capitals, a lower-case zone refused, a
// path given its separator, a delay of 31 erased, colours changed on the
// colour screen, and N starting again with every value kept.
std::string fromMenuFirstPass() {
    return std::string(EnterSetup) + MainSetupItem +
           "<Enter>"              // call kept
           "jane operator<Enter>" // taken in capitals
           "<Enter><Enter><Enter><Enter><Enter><Enter>"
           "pst<Enter>" // refused: the zones are capitals
           "EST<Enter>"
           "3<Enter>"
           "mg<Enter>"
           "<Enter><Enter><Enter><Enter>"
           "<Right>"                      // prompt colour 7 -> 8
           "<Down><Down><Right><Right>"   // warning windows: sample, then 79 -> 80
           "<Down><Left><Left><Left><Up>" // menus: sample, 31 -> 30 -> 29
           "<Enter>"
           "31<Enter>";
}

TEST(MainSetup, RefusesErasesAndKeeps) {
    ProgramRun refused;
    refused.run(fromMenuFirstPass());
    // The delay of 31 is erased at its place and asked again.
    const ScreenImage& delay = refused.platform().screen();
    EXPECT_TRUE(looksLike(delay, screenRows(7, 8),
                          {
                              "The DELAY value is currently set at  1 .",
                              "What is the new delay value (<Enter> = No change)?",
                          }));
    EXPECT_EQ(delay.cursorRow, 8);
    EXPECT_EQ(delay.cursorColumn, 52);

    ProgramRun run;
    run.run(fromMenuFirstPass() + "4<Enter>N<Enter><Enter>");
    const Configuration& config = run.parts().config;
    EXPECT_EQ(config.operatorName, "JANE OPERATOR");
    EXPECT_EQ(config.timeZone, "EST");
    EXPECT_EQ(config.torTimeZone, "PST");
    EXPECT_EQ(config.torMode, 3);
    EXPECT_EQ(config.savedPath, "mg/");
    EXPECT_EQ(config.promptColor, 8);
    EXPECT_EQ(config.warningWindowColor, 80);
    EXPECT_EQ(config.menuWindowColor, 29);
    EXPECT_EQ(config.messageDelay, 4);
    // The lower-case zone was refused: the zone step came twice.
    int zoneScreens = 0;
    for (const ScreenImage& screen : run.platform().screensAtKeyWaits())
        if (textAt(screen, 12, 1, 39) == "The current MARS operator TIME ZONE is " &&
            textAt(screen, 14, 53, 1) == " ")
            ++zoneScreens;
    EXPECT_EQ(zoneScreens, 2);
    // N starts again at the station call with the values just entered.
    EXPECT_TRUE(screenHolds(run.platform().screen(), "The OPERATOR NAME is JANE OPERATOR"));
    EXPECT_EQ(run.directory().read("MARSGRAM.DAT"), standardConfigurationLine());
}

TEST(MainSetup, EscEndsAnAnswerLikeEnter) {
    ProgramRun run;
    // Esc skips the question window's length check: the answer is cut to
    // the field's limit instead.
    run.run(std::string(EnterSetup) + MainSetupItem + "abc<Esc>" + "<Enter><Enter><Enter><Enter>" +
            "CAX<Esc>");
    EXPECT_EQ(run.parts().config.stationCall, "ABC");
    EXPECT_EQ(run.parts().config.operatorState, "CA");
    EXPECT_TRUE(screenHolds(run.platform().screen(), "The OP'S ZIP CODE is 92140."));
}

TEST(MainSetup, SummaryAndSamples) {
    ProgramRun run;
    std::string keys = std::string(EnterSetup) + MainSetupItem;
    for (int i = 0; i < 16; ++i)
        keys += "<Enter>";
    run.run(keys + "<Enter>");
    const ScreenImage& summary = run.platform().screen();
    EXPECT_TRUE(looksLike(summary, screenRows(1, 23),
                          {
                              "         The setups you have selected are:",
                              "",
                              "MARS CALL: NNN0XYZ               Op's NAME: JOHN OPERATOR",
                              "Op's ADDRESS (first line):  1 MAIN ST",
                              "Op's ADDRESS (second line):", // Enter on "<BLANK>" empties it
                              "Op's CITY, STATE, ZIP:      SAN DIEGO CA 92140",
                              "Op's PHONE NUMBER:          555-1234",
                              "",
                              "Op's TIME ZONE is PST; the TOR will be printed in local time.",
                              "The directory for saved MARSgrams is <BLANK>",
                              "",
                              "The return address that will appear on your MARSgrams is:",
                              "REGION HQ",
                              "LINE 2",
                              "LINE 3",
                              "",
                              "",
                              "This is the color of program PROMPTS",
                              "This is the color of message TEXT",
                              "",
                              "The value you have selected for the DELAY is  1 .",
                              "",
                              "                   Is this correct (Y or N)?",
                          }));
    EXPECT_EQ(attributeAt(summary, 18, 1), 7);  // the prompt colour
    EXPECT_EQ(attributeAt(summary, 19, 1), 14); // the text colour

    // Five samples of three seconds, each in its window's colour.
    const auto& pauses = run.platform().pauses();
    const auto& screens = run.platform().screensAtPauses();
    ASSERT_GE(pauses.size(), 5u);
    struct Sample {
        const char* text;
        int attribute;
    } samples[] = {{"Warning Window", 79},
                   {"MENU", 31},
                   {"Alphanumeric Question Window", 47},
                   {"Numeric Question Window", 63},
                   {"Informational Window", 30}};
    for (std::size_t i = 0; i < 5; ++i) {
        const ScreenImage& shown = screens[screens.size() - 5 + i];
        EXPECT_EQ(pauses[pauses.size() - 5 + i], 3);
        EXPECT_NE(textRow(shown, 13).find(samples[i].text), std::string::npos) << samples[i].text;
        EXPECT_EQ(attributeAt(shown, 12, 10), samples[i].attribute) << samples[i].text;
        EXPECT_EQ(attributeAt(shown, 14, 69), samples[i].attribute) << samples[i].text;
    }
}

TEST(MainSetup, OtherAnswerShowsSummary) {
    ProgramRun run;
    std::string keys = std::string(EnterSetup) + MainSetupItem;
    for (int i = 0; i < 17; ++i)
        keys += "<Enter>";
    run.run(keys + "X<Enter>");
    EXPECT_EQ(run.platform().pauses().size(), 1u + 10u); // the title, two summaries
    EXPECT_EQ(run.directory().read("MARSGRAM.DAT"), standardConfigurationLine());
}

// A MARSGRAM.DAT that cannot be written (here a directory holds its name,
// which stops root too) is reported, the question is asked again with
// every value in memory, and the next Y writes it.
TEST(MainSetup, FailedSaveAskedAgain) {
    ProgramRun run{""};
    const std::filesystem::path file = run.directory().path() / "MARSGRAM.DAT";
    std::filesystem::create_directory(file);
    run.parts().ui.console.setKeyHook([&](const Key& key) {
        if (key != keys::ascii(2)) return false;
        std::filesystem::remove(file);
        return true;
    });
    std::string keys = newStationKeys();
    keys.insert(keys.size() - std::string("Y<Enter>").size(), "Y<Enter><Ctrl-B>");
    EXPECT_FALSE(run.run(keys));
    bool reported = false;
    for (const ScreenImage& screen : run.platform().screensAtPauses())
        reported = reported || screenHolds(screen, "opening file MARSGRAM.DAT");
    EXPECT_TRUE(reported);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_NE(run.directory().read("MARSGRAM.DAT").find("\"John Operator\""), std::string::npos);
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

// The failed write names MARSGRAM.DAT whatever file was opened last: the
// hook leaves another name behind, as opening a printer file would, just
// before the Y that writes.
TEST(MainSetup, FailedSaveNamesItsFile) {
    ProgramRun run;
    const std::filesystem::path file = run.directory().path() / "MARSGRAM.DAT";
    run.parts().ui.console.setKeyHook([&](const Key& key) {
        if (key != keys::ascii(2)) return false;
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        run.parts().state.currentFileName = "EPSON.PTR";
        return true;
    });
    std::string keys = std::string(EnterSetup) + MainSetupItem;
    for (int i = 0; i < 17; ++i)
        keys += "<Enter>";
    EXPECT_FALSE(run.run(keys + "<Ctrl-B>Y<Enter>"));
    EXPECT_TRUE(shownToOperator(run.platform(), "opening file MARSGRAM.DAT"));
    EXPECT_FALSE(shownToOperator(run.platform(), "EPSON.PTR"));
    EXPECT_TRUE(run.sawText("<ESC> = use these values for this run, unsaved"));
}

// When MARSGRAM.DAT cannot be written at all, Esc after the failed Y
// leaves the setup: the new values are used for this run, and the
// operator is told that they were not saved.
TEST(MainSetup, UnsavedSetupLeftByEsc) {
    ProgramRun run{""};
    const std::filesystem::path file = run.directory().path() / "MARSGRAM.DAT";
    std::filesystem::create_directory(file);
    std::string keys = newStationKeys();
    keys.replace(keys.size() - std::string("Y<Enter>").size(), std::string::npos, "<Esc>");
    keys += "Y<Enter><Esc>"; // Esc before a failed write is an empty answer
    EXPECT_FALSE(run.run(keys));
    EXPECT_TRUE(shownToOperator(run.platform(), "opening file MARSGRAM.DAT"));
    EXPECT_TRUE(run.sawText("<ESC> = use these values for this run, unsaved"));
    EXPECT_TRUE(shownToOperator(run.platform(),
                                "New setup in use for this run only: MARSGRAM.DAT was not saved!"));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.parts().config.operatorName, "John Operator");
    EXPECT_EQ(run.parts().config.messageDelay, 3);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

} // namespace
} // namespace brevane::testing
