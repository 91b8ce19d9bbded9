/*
 * Plays whole key scripts against the program and checks the message list as a user would meet it.
 * A ListRun puts TRAFFIC.TXT in the run's directory, and ToList then walks the menus up to the
 * open list, so each test appends just the keys it is about. Results are read from the final rows,
 * from the screens recorded at key waits, where the last one shows where the script left the
 * program, and from the MARSgram that was filled in.
 */
#include <gtest/gtest.h>

#include "screen/menus.h"
#include "support/program_run.h"
#include "support/seen_screens.h"

namespace brevane::testing {
namespace {

std::string message(const std::string& number, const std::string& dtg, const std::string& to,
                    const std::string& city) {
    return "ZCZC\r\nDE " + number + "\r\nR " + dtg + "\r\nFM JOHN DOE NORFOLK/X\r\nTO " + to +
           "\r\n12 ELM ST\r\n" + city + " 62701\r\nUNK\r\nUNCLAS\r\nTEXT OF " + number +
           "\r\nBT\r\nNNNN\r\n";
}

// The fourth message equals the first in number and date-time group, which is what earns it the
// REPEAT mark; the third is the one the selection tests pick.
const std::string Traffic = message("ABCD034", "221430Z DEC 26", "M/M JOHN DOE", "SPRINGFIELD IL") +
                            message("ABCD035", "231000Z DEC 26", "JANE SMITH", "DENVER CO") +
                            message("ABCD036", "240800Z DEC 26", "AL ROE", "BOSTON MA") +
                            message("ABCD034", "221430Z DEC 26", "M/M JOHN DOE", "SPRINGFIELD IL");

const std::string ToFileRun = "<Down><Down><Enter>" // Run MARSgrams from a FILE
                              "<Enter>";            // Load MARSgram from saved traffic run
// After the file name, three Downs move from the first entry of the search menu to the fourth, the
// list.
const std::string ToList = ToFileRun + "TRAFFIC.TXT<Enter><Down><Down><Down><Enter>";

struct ListRun : ProgramRun {
    // The file has to exist before the keys are played, since ToList types its name.
    explicit ListRun(const std::string& traffic = Traffic) {
        directory().write("TRAFFIC.TXT", traffic);
    }
};

// The row of the list that holds the bar on a screen; 0 when none does.
int barRow(const ScreenImage& image) {
    // Rows 3 to 22 hold the messages, below the title and the headings and above the status row
    // 23. Column 5 lies inside the number, so it takes the bar's colour.
    for (int row = 3; row <= 22; ++row)
        if (attributeAt(image, row, 5) == HighlightAttribute) return row;
    return 0;
}

TEST(MessageListRun, ShowsMessagesInOrder) {
    ListRun run;
    run.run(ToList);
    EXPECT_NE(run.row(1).find("[ Messages in TRAFFIC.TXT ]"), std::string::npos);
    EXPECT_EQ(run.row(2), rowWith({{1, "\xb3"},
                                   {3, "Number  Date-Time Group Addressee             City"},
                                   {65, "Mark"},
                                   {80, "\xb3"}}));
    const char* const rows[] = {
        "ABCD034 221430Z DEC 26  MR. & MRS. JOHN DOE   SPRINGFIELD",
        "ABCD035 231000Z DEC 26  JANE SMITH            DENVER",
        "ABCD036 240800Z DEC 26  AL ROE                BOSTON",
        "ABCD034 221430Z DEC 26  MR. & MRS. JOHN DOE   SPRINGFIELD     REPEAT",
    };
    // Strings count from 0 and screen columns from 1, so substr(2, ...) begins at column 3. A find
    // result of 0 means the row starts with the expected text; what follows is left open.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(run.row(3 + i).substr(2, 76).find(rows[i]), 0u) << run.row(3 + i);
    // Four messages fill rows 3 to 6, so row 7 must be blank between the borders.
    EXPECT_EQ(run.row(7).substr(1, 78), std::string(78, ' '));
    EXPECT_NE(run.row(23).find("1 of 4"), std::string::npos);
    EXPECT_EQ(run.attribute(3, 5), HighlightAttribute);
    EXPECT_EQ(run.attribute(4, 5), run.parts().config.menuWindowColor);
}

TEST(MessageListRun, ThirdToPrintMenu) {
    ListRun run;
    // The bar starts on the first message, so two Downs reach ABCD036.
    run.run(ToList + "<Down><Down><Enter>Y" // the third message, confirmed
                     "0<Enter><Enter>");    // no change, no edit: the print menu
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.dateTimeGroup, "240800Z DEC 26");
    EXPECT_EQ(m.addresseeName, "AL ROE");
    EXPECT_EQ(m.city, "BOSTON");
    EXPECT_EQ(m.line(1), "TEXT OF ABCD036");
    EXPECT_TRUE(run.sawText("(5) Addee:   AL ROE"));
    EXPECT_TRUE(run.sawText("Is this the correct MARSgram?"));
    EXPECT_TRUE(run.sawText("Computer MARSgram form"));
    // Taken as a search by number would have found it.
    EXPECT_EQ(run.parts().fileRun.messageNumberPrefix(), "ABCD");
}

TEST(MessageListRun, NoKeepsTheRow) {
    ListRun run;
    // Two Downs put the bar on row 3 + 2 = 5. Answering N must bring the list back with the bar
    // still there and nothing loaded into the MARSgram.
    run.run(ToList + "<Down><Down><Enter>N");
    EXPECT_EQ(barRow(run.platform().screensAtKeyWaits().back()), 5);
    EXPECT_TRUE(run.marsgram().addresseeName.empty());
    ListRun escaped;
    escaped.run(ToList + "<Down><Down><Enter><Esc>"); // Esc at the question ends the run
    EXPECT_TRUE(screenHolds(escaped.platform().screensAtKeyWaits().back(), "Main Menu"));
}

TEST(MessageListRun, EscToSearchMenu) {
    ListRun run;
    run.run(ToList + "<Esc>");
    const ScreenImage& last = run.platform().screensAtKeyWaits().back();
    EXPECT_TRUE(screenHolds(last, "[ Search for ]"));
    // Esc in the list steps back one menu. The flag must be clear again afterwards, unlike Esc at
    // the question, which ends the run.
    EXPECT_EQ(run.state().escapePressed, 0);
    // The list is the choice highlighted now.
    ListRun again;
    again.run(ToList + "<Esc><Enter>");
    EXPECT_TRUE(screenHolds(again.platform().screensAtKeyWaits().back(), "[ Messages in"));
    // From the search menu a number is searched from the top of the file.
    ListRun search;
    // The highlight now rests on the fourth entry, so three Ups lead to the first, the search by
    // number.
    search.run(ToList + "<Esc><Up><Up><Up><Enter>ABCD034<Enter>Y");
    EXPECT_EQ(search.marsgram().line(1), "TEXT OF ABCD034");
}

TEST(MessageListRun, NoMessagesWarns) {
    // Without a DE line there is no message to list, so the program warns and returns to the
    // search menu.
    ListRun run("ZCZC\r\nNO MESSAGE HERE\r\n");
    run.run(ToList);
    EXPECT_TRUE(shownAtPause(run.platform(), "No messages found in TRAFFIC.TXT"));
    EXPECT_TRUE(screenHolds(run.platform().screensAtKeyWaits().back(), "[ Search for ]"));
}

TEST(MessageListRun, KeysMoveTheBar) {
    std::string traffic;
    // Fifty messages, ABCD010 to ABCD059, are more than the 20 rows can show, so the list must
    // scroll. The group starts with the same two digits as the number ends with: 33 gives 331430Z.
    for (int n = 10; n < 60; ++n)
        traffic += message("ABCD0" + std::to_string(n), std::to_string(n) + "1430Z DEC 26", "AL",
                           "BOSTON MA");
    // A page is 20 messages: PgDn goes from 010 to 030, End and PgUp from 059 to 039. Moves past
    // either end stop at the first or last message. Typed text goes to the first match, and a
    // movement key clears it.
    const struct {
        std::string keys;
        std::string barOn; // the number on the bar's row
        std::string find;  // what the status row shows typed
    } cases[] = {
        {"<End>", "ABCD059", ""},
        {"<End><Home>", "ABCD010", ""},
        {"<PgDn>", "ABCD030", ""},
        {"<PgDn><PgDn><PgDn>", "ABCD059", ""},
        {"<End><PgUp>", "ABCD039", ""},
        {"<Up><Down><Down>", "ABCD012", ""},
        {"ABCD04", "ABCD040", "Find: ABCD04"},
        {"abcd045", "ABCD045", "Find: ABCD045"},
        {"ABCD045<Bksp>", "ABCD040", "Find: ABCD04"},
        {"ABCD04X", "ABCD040", "Find: ABCD04"}, // X leads nowhere
        {"33", "ABCD033", "Find: 33"},          // the date-time group
        {"ABCD04<Down>", "ABCD041", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ListRun run(traffic);
        run.run(ToList + c.keys);
        const ScreenImage& shown = run.platform().screensAtKeyWaits().back();
        const int bar = barRow(shown);
        // Row 0 means no bar was found, and the text lookup below needs a real row.
        ASSERT_NE(bar, 0);
        EXPECT_EQ(textAt(shown, bar, 3, 7), c.barOn);
        const std::string status = textRow(shown, 23);
        // An empty find is contained in every string, so the next check says nothing for those
        // cases; this one makes sure that "Find:" is absent then.
        EXPECT_EQ(status.find("Find:") != std::string::npos, !c.find.empty()) << status;
        EXPECT_NE(status.find(c.find), std::string::npos) << status;
    }
}

TEST(MessageListRun, MarksFromTheLog) {
    ListRun run;
    // The marks are looked up by number and group together, so the first message and its repeat on
    // row 6 both get SAVED.
    run.parts().fileRun.setMessageMarks([](const std::string& number, const std::string& dtg) {
        return number == "ABCD034" && dtg == "221430Z DEC 26" ? "SAVED" : "";
    });
    run.run(ToList);
    EXPECT_EQ(run.row(3).substr(64, 15), "SAVED          ");
    EXPECT_EQ(run.row(4).substr(64, 15), std::string(15, ' '));
    EXPECT_EQ(run.row(6).substr(64, 15), "REPEAT SAVED   ");
}

} // namespace
} // namespace brevane::testing
