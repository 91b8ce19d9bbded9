/*
 * Drives the program with scripted keys through loading a message from a traffic file, and checks
 * what reaches the record and the screens. The traffic file is written into the run's own
 * directory first; run() then plays the keys from the main menu, and the checks read the record,
 * the screens shown at pauses and the state at the end. Two shared samples serve the tests:
 * ordinary traffic with a repeated number, and messages with missing or overlong parts that lie
 * next to whole ones. Keys, sample text and expected values hang together, so a change to one must
 * be followed through the others.
 */
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/seen_screens.h"

namespace brevane::testing {
namespace {

// A traffic run of four messages as a station stores it: routing lines
// around each message, CR LF line ends, two copies of one number.
const std::string Traffic = "ZCZC AB123\r\n"
                            "DE ABCD034\r\n"
                            "R 221430Z DEC 26\r\n"
                            "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB\r\n"
                            "TO M/M JOHN DOE\r\n"
                            "12 ELM ST\r\n"
                            "SPRINGFIELD IL 62701\r\n"
                            "217-555-1234\r\n"
                            "BT\r\n"
                            "UNCLAS\r\n"
                            "HELLO \"MOM\" ALL IS WELL\r\n"
                            "\r\n"
                            "LOVE JOHN\r\n"
                            "BT\r\n"
                            "NNNN\r\n"
                            "ZCZC AB124\r\n"
                            "DE ABCD034\r\n"
                            "R 230900Z DEC 26\r\n"
                            "FM JOHN DOE CAMP LEJEUNE NC/AAA1BBB\r\n"
                            "TO MARY DOE\r\n"
                            "12 ELM ST\r\n"
                            "SPRINGFIELD IL 62701\r\n"
                            "UNKNOWN\r\n"
                            "UNCLAS\r\n"
                            "SECOND COPY\r\n"
                            "NNNN\r\n"
                            "ZCZC AB125\r\n"
                            "DE ABCD035\r\n"
                            "R 231000Z DEC 26\r\n"
                            "FM PVT JOE SMITH SAN DIEGO CA/NNN0MSD\r\n"
                            "TO JANE SMITH\r\n"
                            "4 OAK AVE\r\n"
                            "DENVER CO 80202-1234\r\n"
                            "303-555-0101\r\n"
                            "UNCLAS\r\n"
                            "NMAT ONE PVT JOE SMITH 123-45-6789\r\n"
                            "PLT 1234 A CO 1 RTBN MCRD SAN DIEGO CA 92140-5121\r\n"
                            "BT\r\n"
                            "ZCZC AB126\r\n"
                            "DE ABCD036\r\n"
                            "R 240800Z DEC 26\r\n"
                            "FM JOHN DOE NORFOLK\r\n"
                            "TO MARY DOE\r\n"
                            "12 ELM ST\r\n"
                            "SAN DIEGO CALIF 92140\r\n"
                            "619-555-1234\r\n"
                            "UNCLAS\r\n"
                            "TEXT\r\n"
                            "NNNN\r\n"
                            "DE ABCD037\r\n"
                            "R 250800Z DEC 26\r\n"
                            "FM JOHN DOE NORFOLK/X\r\n"
                            "TO MARY DOE\r\n"
                            "12 ELM ST\r\n"
                            "AB CD 92140\r\n"
                            "UNK\r\n"
                            "ZNR\r\nZNR\r\nZNR\r\nZNR\r\nZNR\r\n" // ten lines, no UNCLAS
                            "TEXT NOT READ\r\n"
                            "NNNN"; // the last line has no line end

// The main menu opens with the bar on its first item, so two Downs reach the third. The last Enter
// takes the item highlighted in the next menu, and the script then stands at the question for the
// file name.
const std::string ToFileRun = "<Down><Down><Enter>" // Run MARSgrams from a FILE
                              "<Enter>";            // Load MARSgram from saved traffic run
const std::string ReviewQuestion = "Enter number of item to change, 0 or <CR> if all correct.";

// The file is written in the constructor because it must exist before run() plays the first key.
// Its name is in small letters while the scripts type TRAFFIC.TXT, so these runs also depend on
// the search for a name that differs only in case.
struct TrafficRun : ProgramRun {
    TrafficRun() { directory().write("traffic.txt", Traffic); }

    // Asks for both the question on a screen and the matching state. The qualified name is needed:
    // inside the struct a plain reviewing would find this member, which takes no argument, and
    // hide the free function.
    bool reviewing() { return sawText(ReviewQuestion) && brevane::reviewing(state()); }
};

TEST(FileRun, ByNumberIntoTheReviewLoop) {
    TrafficRun run;
    run.run(ToFileRun + "TRAFFIC.TXT<Enter>"       // the file differs in letter case
                        "<Enter>abcd034<Enter>Y"); // the number in capitals
    // The FM line is divided in three: the sender keeps the blank that parted it from the place,
    // and the slash parts the place from the station. A sender compared without that last blank
    // would fail here.
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.dateTimeGroup, "221430Z DEC 26");
    EXPECT_EQ(m.sender, "SGT JOHN Q DOE ");
    EXPECT_EQ(m.placeOfOrigin, "FORT BRAGG NC");
    EXPECT_EQ(m.stationOfOrigin, "AAA1BBB");
    // M/M in the TO line is written out as MR. & MRS. in the record.
    EXPECT_EQ(m.addresseeName, "MR. & MRS. JOHN DOE");
    EXPECT_EQ(m.city, "SPRINGFIELD");
    EXPECT_EQ(m.zip, "62701");
    EXPECT_EQ(m.phone, "217-555-1234");
    EXPECT_EQ(m.line(1), "HELLO 'MOM' ALL IS WELL");
    EXPECT_EQ(m.line(2), "LOVE JOHN");
    EXPECT_EQ(m.line(3), "");
    EXPECT_EQ(m.timeOfReceipt, "1430 22 DEC 26 PST");
    // The letters of the number just found are kept, ABCD from ABCD034, so that a later search can
    // be given the digits alone.
    EXPECT_EQ(run.parts().fileRun.messageNumberPrefix(), "ABCD");
    EXPECT_TRUE(run.sawText("Is this the correct MARSgram?"));
    EXPECT_TRUE(run.sawText("(4) Origin: FORT BRAGG NC"));
    EXPECT_TRUE(run.reviewing());
    EXPECT_EQ(run.platform().tunes().size(), 0u);
}

TEST(FileRun, NoFindsNextCopyThenRewinds) {
    TrafficRun run;
    // Each N resumes the search below the message turned down. After the second copy there is no
    // third, and the pause that reports this takes no key from the script: the next Enter is for
    // the search menu, and the one after it gives an empty number, which stands for ABCD034.
    run.run(ToFileRun + "TRAFFIC.TXT<Enter><Enter>ABCD034<Enter>N" // the first copy
                        "N"                                        // the second copy
                        "<Enter><Enter>");                         // the same number again
    EXPECT_TRUE(run.sawText("(3) Sender:  JOHN DOE"));
    EXPECT_TRUE(shownAtPause(run.platform(), "Requested MARSgram \"ABCD034\" not found"));
    // Searched again from the top, with the last number offered.
    EXPECT_TRUE(
        run.sawText("Enter Message Number as it appears on the MARSgram (<CR> for ABCD034)"));
    // The second copy had put JOHN DOE in the record, so the first copy's sender shows that the
    // search went back to the top and that the fields were filled anew. The script ends before the
    // question is answered, so they are filled ahead of the Y.
    EXPECT_EQ(run.marsgram().sender, "SGT JOHN Q DOE ");
}

// The other file is searched from its top, and the search menu opens on
// the choice made last.
TEST(FileRun, NewFileFromTheSearchMenu) {
    TrafficRun run;
    run.directory().write("other.txt", "DE XYZ0001\r\n"
                                       "R 010000Z JAN 27\r\n"
                                       "FM JOHN DOE NORFOLK/X\r\n"
                                       "TO MARY DOE\r\n"
                                       "12 ELM ST\r\n"
                                       "SPRINGFIELD IL 62701\r\n"
                                       "217-555-1234\r\n"
                                       "UNCLAS\r\n"
                                       "FROM THE OTHER FILE\r\n"
                                       "NNNN\r\n");
    // The third item of the search menu asks for the new file. The bar is still on that item when
    // the menu comes back, hence two Ups to return to the search by number. XYZ0001 stands only in
    // the second file, so finding it proves the change.
    run.run(ToFileRun + "TRAFFIC.TXT<Enter>"
                        "<Down><Down><Enter>other.txt<Enter>" // Select new MARSGRAM disk file
                        "<Up><Up><Enter>XYZ0001<Enter>Y");
    EXPECT_EQ(run.marsgram().dateTimeGroup, "010000Z JAN 27");
    EXPECT_EQ(run.marsgram().line(1), "FROM THE OTHER FILE");
    EXPECT_TRUE(run.reviewing());
}

TEST(FileRun, ShortNumberGetsThePrefix) {
    TrafficRun run;
    // The bare 34 must fail although ABCD034 contains it, which shows that a part of a number is
    // no match. NN then turns down both copies, so the search ends with nothing loaded, yet the
    // prefix stays learned through the Esc and the way back in. With it, 35 reaches the message
    // numbered ABCD035.
    run.run(ToFileRun +
            "TRAFFIC.TXT<Enter>"
            "<Enter>34<Enter>"        // no prefix yet: '34' as typed
            "<Enter>ABCD034<Enter>NN" // learns ABCD
            "<Esc>"
            "<Enter><Enter>" // both menus open on the file run again; the file is remembered
            "<Enter>35<Enter>Y");
    EXPECT_TRUE(shownAtPause(run.platform(), "Requested MARSgram \"34\" not found"));
    EXPECT_EQ(run.marsgram().dateTimeGroup, "231000Z DEC 26");
    // The received NMAT ONE text is rewritten as the arrival notice.
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.line(1), "ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CA.");
    EXPECT_EQ(m.line(3), "PVT JOE SMITH 123-45-6789");
    EXPECT_EQ(m.line(4), "PLT 1234 A CO 1 RTBN MCRD ");
    EXPECT_EQ(m.line(5), "SAN DIEGO CA 92140-5121");
    EXPECT_EQ(m.line(7), "PLEASE REPLY VIA MILITARY AFFILIATE RADIO SERVICE");
    // The ZIP is still the addressee's from the header, not the recruit's 92140-5121 from the
    // text.
    EXPECT_EQ(m.zip, "80202-1234");
    EXPECT_TRUE(run.reviewing());
}

TEST(FileRun, ByDateTimeGroupAfterABadOne) {
    TrafficRun run;
    // Day 32 makes the first group bad, and it is refused with a pause. The good one, 230900Z,
    // belongs to the second copy of ABCD034, so this search reaches that copy directly, without
    // the first being offered.
    run.run(ToFileRun + "TRAFFIC.TXT<Enter>"
                        "<Down><Enter>321000Z DEC 26<Enter>" // bad: the search menu again
                        "<Enter>230900Z DEC 26<Enter>Y");    // Date-Time Group is highlighted
    EXPECT_TRUE(shownAtPause(run.platform(), "Bad DATE-TIME GROUP!"));
    EXPECT_EQ(run.marsgram().dateTimeGroup, "230900Z DEC 26");
    EXPECT_EQ(run.marsgram().line(1), "SECOND COPY");
    // The word UNKNOWN in the place of a phone number is taken as the answer and kept as it
    // stands.
    EXPECT_EQ(run.marsgram().phone, "UNKNOWN");
    EXPECT_TRUE(run.reviewing());
}

TEST(FileRun, ShowsEachHeaderWarningGoesOn) {
    TrafficRun run;
    run.run(ToFileRun + "TRAFFIC.TXT<Enter><Enter>ABCD036<Enter>Y");
    // NNNN, the file's last line without a line end, still ends the text.
    EXPECT_FALSE(
        shownAtPause(run.platform(), "Traffic file ends before BT or NNNN.  Edit manually."));
    // The FM line of this message has no slash and so no station, and its city line has CALIF
    // where the other messages have two letters. Each warning gets a pause of its own, and loading
    // goes on to the ZIP and the text.
    for (const char* warning : {"No Originating Station found in FROM LINE", "Unable to find CITY!",
                                "Unable to find PHONE NUMBER!"})
        EXPECT_TRUE(shownAtPause(run.platform(), warning)) << warning;
    EXPECT_EQ(run.marsgram().zip, "92140");
    EXPECT_EQ(run.marsgram().line(1), "TEXT");
    EXPECT_TRUE(run.reviewing());
}

TEST(FileRun, NoUnclasLeavesTheText) {
    TrafficRun run;
    run.run(ToFileRun + "TRAFFIC.TXT<Enter><Enter>ABCD037<Enter>Y");
    EXPECT_TRUE(
        shownAtPause(run.platform(), "Unable to find UNCLAS in message; enter text manually!"));
    EXPECT_EQ(run.marsgram().city, "AB");
    EXPECT_EQ(run.marsgram().line(1), "");
    EXPECT_TRUE(run.reviewing());
}

// Messages that tempt a parser to take from their neighbours: a two-line
// place of origin, a lost R line, a missing FM line, a missing UNCLAS and a
// line too long to keep.
const std::string Neighbours = "DE MSG0001\r\n"
                               "R 221430Z DEC 26\r\n"
                               "FM SGT JOHN Q DOE NAVAL SHIPYARD HUNTERS POINT/AAA1BBB\r\n"
                               "TO MARY DOE\r\n"
                               "12 ELM ST\r\n"
                               "SPRINGFIELD IL 62701\r\n"
                               "217-555-1234\r\n"
                               "UNCLAS\r\n"
                               "FIRST TEXT\r\n"
                               "NNNN\r\n"
                               "DE MSG0002\r\n"
                               "FM PVT AL LOST NORFOLK/BBB2CCC\r\n"
                               "TO JOE LOST\r\n"
                               "1 OAK ST\r\n"
                               "DENVER CO 80202\r\n"
                               "303-555-0101\r\n"
                               "UNCLAS\r\n"
                               "OWN TEXT\r\n"
                               "NNNN\r\n"
                               "DE MSG0003\r\n"
                               "R 231000Z DEC 26\r\n"
                               "FM PVT JOE SMITH SAN DIEGO CA/NNN0MSD\r\n"
                               "TO JANE SMITH\r\n"
                               "4 OAK AVE\r\n"
                               "DENVER CO 80202-1234\r\n"
                               "303-555-0102\r\n"
                               "UNCLAS\r\n"
                               "THIRD TEXT\r\n"
                               "NNNN\r\n"
                               "DE MSG0004\r\n"
                               "R 240800Z DEC 26\r\n"
                               "TO ANN NOFROM\r\n"
                               "9 PINE RD\r\n"
                               "BOSTON MA 02101\r\n"
                               "617-555-0103\r\n"
                               "UNCLAS\r\n"
                               "FOURTH TEXT\r\n"
                               "NNNN\r\n"
                               "DE MSG0005\r\n"
                               "R 250800Z DEC 26\r\n"
                               "FM CPL RAY CUT TAMPA/DDD4EEE\r\n"
                               "DE MSG0005\r\n"
                               "R 260800Z DEC 26\r\n"
                               "FM SGT NEXT ONE OMAHA/FFF5GGG\r\n"
                               "TO NEXT ADDRESSEE\r\n"
                               "5 ELM ST\r\n"
                               "OMAHA NE 68101\r\n"
                               "402-555-0104\r\n"
                               "UNCLAS\r\n"
                               "SIXTH TEXT\r\n"
                               "NNNN\r\n"
                               "DE MSG0007\r\n"
                               "R 270800Z DEC 26\r\n"
                               "FM SGT LONG LINE RENO/HHH6III\r\n"
                               "TO LONG READER\r\n"
                               "6 ELM ST\r\n"
                               "RENO NV 89501\r\n"
                               "775-555-0105\r\n"
                               "UNCLAS\r\n" +
                               std::string(5000, 'X') + "\r\n" + std::string(4200, 'Y') +
                               "\r\n"
                               "NNNN\r\n";

// Each message, asked for by its number from the main menu, fills the
// record with its own lines only.
TEST(FileRun, EachMessageKeepsToItself) {
    const std::string longLine =
        "A line of message MSG0007 is over 4096 characters; its end is lost";
    // An empty expected field means that the record's field must be empty, which is how text
    // borrowed from a neighbour shows up. An empty warning is different: it only skips the check
    // for a warning.
    struct Case {
        const char* name;
        std::string requests; // after the file name
        std::string sender, place, place2, station, addressee, city, line1;
        std::string warning; // shown, when not empty
    };
    // Each request begins at the search menu, with Enter for the search by number. N and Y answer
    // the question about the message found and need no Enter, so NY turns down one copy and
    // accepts the next. In the cut message a second DE line comes where TO should be; it ends the
    // first copy and also begins the second, so it must not be used up.
    const Case cases[] = {
        {"two-line origin", "<Enter>MSG0001<Enter>Y", "SGT JOHN Q DOE ", "NAVAL SHIPYARD",
         "HUNTERS POINT", "AAA1BBB", "MARY DOE", "SPRINGFIELD", "FIRST TEXT", ""},
        {"no R line", "<Enter>MSG0002<Enter>Y", "PVT AL LOST ", "NORFOLK", "", "BBB2CCC",
         "JOE LOST", "DENVER", "OWN TEXT", "Unable to find Date-Time-Group.  Continuing..."},
        // The first message is turned down, then one without a FM line taken.
        {"no FM line after two-line origin", "<Enter>MSG0001<Enter>N<Enter>MSG0004<Enter>Y", "", "",
         "", "", "ANN NOFROM", "BOSTON", "FOURTH TEXT", "Unable to find FROM line; continuing..."},
        {"next DE before UNCLAS", "<Enter>MSG0005<Enter>Y", "CPL RAY CUT ", "TAMPA", "", "DDD4EEE",
         "", "", "", "Unable to find UNCLAS in message; enter text manually!"},
        // Turned down, the cut message leaves the next copy of its number
        // whole to the search.
        {"next copy after a cut one", "<Enter>MSG0005<Enter>NY", "SGT NEXT ONE ", "OMAHA", "",
         "FFF5GGG", "NEXT ADDRESSEE", "OMAHA", "SIXTH TEXT", ""},
        {"overlong line", "<Enter>MSG0007<Enter>Y", "SGT LONG LINE ", "RENO", "", "HHH6III",
         "LONG READER", "RENO", std::string(70, 'X'), longLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so that no learned prefix, last number or filled record passes
        // from one case to the next.
        ProgramRun run;
        run.directory().write("neighbours.txt", Neighbours);
        run.run(ToFileRun + "NEIGHBOURS.TXT<Enter>" + c.requests);
        const Marsgram& m = run.marsgram();
        EXPECT_EQ(m.sender, c.sender);
        EXPECT_EQ(m.placeOfOrigin, c.place);
        EXPECT_EQ(m.placeOfOrigin2, c.place2);
        EXPECT_EQ(m.stationOfOrigin, c.station);
        EXPECT_EQ(m.addresseeName, c.addressee);
        EXPECT_EQ(m.city, c.city);
        // For the overlong line this is 70 characters, the part of the 5000 that fits on one line
        // of the record.
        EXPECT_EQ(m.line(1), c.line1);
        if (!c.warning.empty()) {
            EXPECT_TRUE(shownAtPause(run.platform(), c.warning)) << c.warning;
        }
        // A warning stays for one pause: the long lines are reported once.
        int longLineWarnings = 0;
        // The message has two lines over the limit, of 5000 and 4200 characters, so a warning for
        // each line would give 2 here. The other cases must give 0, which shows that the warning
        // belongs to the message asked for and not to the file.
        for (const ScreenImage& image : run.platform().screensAtPauses())
            longLineWarnings += screenHolds(image, longLine) ? 1 : 0;
        EXPECT_EQ(longLineWarnings, c.warning == longLine ? 1 : 0);
        EXPECT_TRUE(brevane::reviewing(run.state()));
    }
}

TEST(FileRun, MissingFileAsksTheNameAgain) {
    TrafficRun run;
    // A missing file and a missing directory are reported differently, but both lead back to the
    // same question, so the next name can follow at once with no menu key between.
    run.run(ToFileRun + "NOFILE.TXT<Enter>"
                        "NODIR/X.TXT<Enter>"
                        "TRAFFIC.TXT<Enter><Enter>ABCD034<Enter>Y");
    EXPECT_TRUE(shownAtPause(run.platform(), "File NOFILE.TXT not found!"));
    EXPECT_TRUE(shownAtPause(run.platform(), "Path to NODIR/X.TXTnot found.  Check path name."));
    // The name is remembered as it was typed, not as traffic.txt, the spelling on the disk.
    EXPECT_EQ(run.parts().fileRun.trafficFileName(), "TRAFFIC.TXT");
    EXPECT_TRUE(run.reviewing());
}

TEST(FileRun, EscAtSearchMenuGoesBack) {
    TrafficRun run;
    run.run(ToFileRun + "TRAFFIC.TXT<Enter><Esc>");
    // The menu opened on a cleared prompt area, without the typed name.
    const ScreenImage* menu = run.lastWaitWith("[ Search for ]");
    // Stops the test here if the menu was never waited at, since the next check follows the
    // pointer.
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(screenHolds(*menu, "TRAFFIC.TXT"));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    // Both values are back at 0, so neither the choice of the file run nor the Esc that left it
    // carries over into the main menu.
    EXPECT_EQ(run.state().runMode, 0);
    EXPECT_EQ(run.state().escapePressed, 0);
}

} // namespace
} // namespace brevane::testing
