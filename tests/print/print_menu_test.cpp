#include <gtest/gtest.h>

#include "print/address_side.h"
#include "print/text_side.h"
#include "print_menu_fixture.h"
#include "saved/saved_record.h"
#include "support/screen_picture.h"

namespace brevane::testing {
namespace {

TEST(PrintMenu, TwoFileCopies) {
    const struct {
        const char* paper;
        std::string keys;
        ExpectedPrint::Page address;
        ExpectedPrint::Page text;
        bool windowBeforeCopy;
    } cases[] = {
        {"form",
         "<Enter>"        // Computer MARSgram form
         "<Enter><Enter>" // address side first, then the text side
         "<Up><Enter>"    // a file copy: Yes ("No" is first)
         "<Enter>"        // set up for the copy
         "<Enter>"        // Yes again, remembered
         "<Enter>"        // set up for the copy
         "<Down><Enter>", // no more
         printFormAddressSide, printFormTextSide, true},
        {"plain paper",
         "<Down><Enter>" // Pin-feed plain paper
         "<Enter>"       // plain paper loaded
         "<Up><Enter><Enter><Down><Enter>",
         printPlainAddressPage, printPlainTextPage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        ProgramRun run;
        run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
        run.run(toPrintMenu() + c.keys);
        const Marsgram& m = run.marsgram();
        const Configuration& config = run.parts().config;
        ExpectedPrint expected(run.parts().printerDefinition);
        expected.page(c.address, m, config).page(c.text, m, config);
        for (int copy = 0; copy < 2; ++copy)
            expected.code(PrinterRole::LetterQualityOff, "<LQ0>").page(c.text, m, config);
        expected.code(PrinterRole::Reset, "<RESET>");
        EXPECT_EQ(run.platform().printed(), expected.bytes());
        EXPECT_EQ(occurrences(run.platform().printed(), "\f"), 4);
        EXPECT_EQ(run.platform().printJobs(), 1);
        const bool form = c.windowBeforeCopy;
        EXPECT_EQ(run.sawText("Print address side of MARSgram form first."), form);
        EXPECT_EQ(run.sawText("Make sure printer is on-line and ready"), form);
        EXPECT_EQ(run.sawText("Finished with address side of MARSgram(s)."), form);
        EXPECT_EQ(run.sawText("Set up printer to print text side of message"), form);
        EXPECT_EQ(run.sawText("Set up printer to repeat text side of MARSgram for file copy"),
                  form);
        EXPECT_EQ(run.sawText("Make sure printer is loaded with plain paper, ready, and on-line"),
                  !form);
        // While a printer takes its time, the screen says what goes on.
        ASSERT_FALSE(run.platform().screensAtPrinting().empty());
        for (const ScreenImage& printing : run.platform().screensAtPrinting()) {
            EXPECT_TRUE(screenHolds(printing, "Printing MARSgram ..."));
            EXPECT_FALSE(screenHolds(printing, "Make sure printer"));
            EXPECT_FALSE(screenHolds(printing, "<CR> to continue"));
        }
        EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    }
}

TEST(PrintMenu, ResetRefusedStillPrinted) {
    // The printer takes both pages whole and refuses the reset after them:
    // the MARSgram has printed, so there is no warning and no print menu
    // inviting a second print.
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    ProgramRun measure;
    measure.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    const std::string plainNoCopy = "<Down><Enter><Enter><Enter>";
    measure.run(toPrintMenu() + plainNoCopy);
    const std::string& whole = measure.platform().printed();
    ASSERT_EQ(whole.substr(whole.size() - 7), "<RESET>");
    run.platform().setPrinterFailsAfter(whole.size() - 7);
    run.run(toPrintMenu() + plainNoCopy);
    EXPECT_FALSE(shownToOperator(run.platform(), "not ready!"));
    EXPECT_EQ(run.platform().printed(), whole.substr(0, whole.size() - 7));
    EXPECT_EQ(run.platform().printJobs(), 1);
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(PrintMenu, SavedThenRecalled) {
    ProgramRun run;
    run.run(toPrintMenu("SGT SAVED") + "<Down><Down><Enter>" // Save MARSgram to file
            + "<Down><Down><Enter><Up><Enter>"               // Recall saved MARSgram
            + "<Enter><Enter>"                               // the directory, and back
            + "1<Enter><Enter>");                            // MG001, kept
    EXPECT_TRUE(shownToOperator(run.platform(), "MARSgram saved as MG001.TXT"));
    EXPECT_EQ(run.directory().read("MG001.TXT"), savedRecordLine(run.marsgram()) + "\r\n");
    EXPECT_TRUE(run.sawText("MG001.TXT"));
    EXPECT_TRUE(run.sawText("Saved MARSgrams in "));
    EXPECT_TRUE(run.sawText("Delete file MG001.TXT?"));
    EXPECT_EQ(run.marsgram().sender, "SGT SAVED");
    EXPECT_TRUE(reviewing(run.state()));
    EXPECT_NE(run.row(4).find("(3) Sender:  SGT SAVED"), std::string::npos);
    EXPECT_TRUE(run.directory().read("MG001.TXT").size() > 0);
}

TEST(PrintMenu, SheetFeederOfThreeAppended) {
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    std::string script;
    const std::vector<std::string> senders = {"SGT ONE", "SGT TWO", "SGT THREE"};
    for (const std::string& sender : senders)
        // Special Options (remembered after the first), Append.
        script +=
            toPrintMenu(sender) + (sender == senders[0] ? "<Up><Enter>" : "<Enter>") + "<Enter>";
    script += "<Down><Down><Enter><Down><Enter>" // Special PRINT Menu
              "<Down><Enter>"                    // MARSgram form using sheet feeder
              "<Enter><Enter>"                   // set up first, then the text side
              "<Up><Enter>"                      // file copies: Yes
              "<Enter>";                         // delete MARSGRAM.LIS: Yes
    run.run(script);
    EXPECT_TRUE(shownToOperator(run.platform(), "MARSgram appended to MARSGRAM.LIS"));
    EXPECT_FALSE(std::filesystem::exists(run.directory().path() / "MARSGRAM.LIS"));
    EXPECT_EQ(run.marsgram().sender, "SGT THREE"); // the last record read

    const Configuration& config = run.parts().config;
    ExpectedPrint expected(run.parts().printerDefinition);
    expected.pass(printFormAddressSide, run.marsgram(), config, senders)
        .pass(printFormTextSide, run.marsgram(), config, senders)
        .code(PrinterRole::LetterQualityOff, "<LQ0>")
        .pass(printFormTextSide, run.marsgram(), config, senders);
    const std::string& printed = run.platform().printed();
    EXPECT_EQ(printed, expected.bytes());
    EXPECT_EQ(occurrences(printed, "<GET>"), 9);
    EXPECT_EQ(occurrences(printed, "<EJECT>"), 3);
    EXPECT_EQ(occurrences(printed, "\f"), 0);
    EXPECT_EQ(occurrences(printed, "SGT TWO"), 2); // the text side and its copy
    EXPECT_TRUE(run.sawText("Finished with address side of MARSgram(s)."));
    EXPECT_TRUE(run.sawText("[ Delete MARSGRAM.LIS? ]"));
}

TEST(PrintMenu, NoPrinterFileWarnsEachTime) {
    ProgramRun run;
    // Plain paper, no file copy; then a second MARSgram to the print menu.
    run.run(toPrintMenu() + "<Down><Enter><Enter><Enter>" + toPrintMenu() + "<Esc>");
    EXPECT_EQ(pausesShowing(run, "File DEFPRNTR.PTR not found!"), 2);
    EXPECT_FALSE(run.parts().printerDefinition.isLoaded());
    // Printed all the same, with no codes at all.
    const Marsgram& m = run.marsgram();
    const Configuration& config = run.parts().config;
    ExpectedPrint expected(PrinterDefinition{});
    expected.page(printPlainAddressPage, m, config).page(printPlainTextPage, m, config);
    EXPECT_EQ(run.platform().printed(), expected.bytes());
}

TEST(PrintMenu, FailedPrintShowsMenu) {
    const struct {
        const char* what;
        void (*fail)(HeadlessPlatform&);
        bool textSideAsked;
    } cases[] = {
        {"refuses bytes", [](HeadlessPlatform& p) { p.setPrinterFailsAfter(10); }, false},
        {"job fails at its end", [](HeadlessPlatform& p) { p.setJobsFail(true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
        c.fail(run.platform());
        // The form; after the warning the menu is back and saves the MARSgram.
        const std::string form =
            c.textSideAsked ? "<Enter><Enter><Enter><Enter>" : "<Enter><Enter>";
        run.run(toPrintMenu("SGT KEPT") + form + "<Down><Down><Enter>");
        EXPECT_TRUE(shownToOperator(run.platform(),
                                    "Printer HEADLESS PRINTER not ready!  Printing stopped."));
        EXPECT_EQ(run.sawText("Finished with address side"), c.textSideAsked);
        EXPECT_EQ(run.platform().printJobs(), 1);
        EXPECT_NE(run.directory().read("MG001.TXT").find("SGT KEPT"), std::string::npos);
        EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    }
}

// The answered "<CR> to continue" of the paper window stays neither under
// the printer's warning nor under the print menu after it, where Enter
// would start the print run again.
TEST(PrintMenu, NoOldPromptAfterFault) {
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    run.platform().setPrinterFailsAfter(10);
    run.run(toPrintMenu() + "<Enter><Enter>");
    const ScreenImage* warning = firstScreenWith(run.platform().screensAtPauses(), "not ready!");
    ASSERT_NE(warning, nullptr);
    const ScreenImage* menu = run.lastWaitWith("[ Print Menu ]");
    ASSERT_NE(menu, nullptr);
    for (const ScreenImage* screen : {warning, menu})
        for (int row = 13; row <= 24; ++row)
            EXPECT_EQ(textRow(*screen, row).find("to continue"), std::string::npos) << row;
}

TEST(PrintMenu, ALaterJobTriesAgain) {
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    run.platform().setPrinterFailsAfter(10);
    run.run(toPrintMenu() + "<Enter><Enter>"  // the form: refused
            + "<Down><Enter><Enter><Enter>"); // then plain paper, no file copy
    EXPECT_TRUE(
        shownToOperator(run.platform(), "Printer HEADLESS PRINTER not ready!  Printing stopped."));
    EXPECT_EQ(run.platform().printJobs(), 2);
    const std::string& printed = run.platform().printed();
    // The first job is cut off after ten bytes of the address side; the
    // second prints the plain pages whole.
    EXPECT_EQ(printed.substr(0, 10), "<LQ1>\n\n\n\r\n");
    EXPECT_NE(printed.find("DEPARTMENT OF THE NAVY"), std::string::npos);
    EXPECT_NE(printed.find("HELLO MOM"), std::string::npos);
    EXPECT_EQ(printed.substr(printed.size() - 7), "<RESET>");
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(PrintMenu, FailedSaveBringsMenuBack) {
    // The saved-MARSgram directory of the configuration is not there, nor
    // its parent, so the save cannot make it.
    std::string configuration = standardConfigurationLine();
    const std::string path = "\"PST\",1,\"\",";
    ASSERT_NE(configuration.find(path), std::string::npos);
    configuration.replace(configuration.find(path), path.size(), "\"PST\",1,\"NOWHERE/DEEPER/\",");
    ProgramRun run(configuration);
    run.run(toPrintMenu("SGT KEPT") + "<Down><Down><Enter>" // Save MARSgram to file
            + "<Up><Enter>"                                 // then plain paper after all
            + "<Enter><Enter>");                            // ready, no file copy
    EXPECT_TRUE(shownToOperator(run.platform(),
                                "Path to NOWHERE/DEEPER/MG001.TXTnot found.  Check path name."));
    EXPECT_NE(run.platform().printed().find("SGT KEPT"), std::string::npos);
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(PrintMenu, ReturnToEditor) {
    ProgramRun run;
    run.run(toPrintMenu() + "<Up><Up><Enter>" // Return to Editor
            + "<Enter>");                     // Exit Editor
    EXPECT_TRUE(run.sawText("[ Brevane Editor ]"));
    EXPECT_EQ(run.state().runMode, 0);
    // The print menu is back, with the choice remembered; nothing printed.
    constexpr int MenuColour = 31; // of the standard configuration
    const Region menu{.top = 15, .left = 27, .height = 7, .width = 26};
    EXPECT_TRUE(looksLike(run.screen(), menu,
                          {
                              "┌────[ Print Menu ]──────┐",
                              "│ Computer MARSgram form │",
                              "│  Pin-feed plain paper  │",
                              "│  Save MARSgram to file │",
                              "│    Return to Editor    │",
                              "│     Special Options    │",
                              "└────────────────────────┘",
                          },
                          {{'m', MenuColour}, {'b', HighlightAttribute}},
                          {
                              "mmmmmmmmmmmmmmmmmmmmmmmmmm",
                              "mmmmmmmmmmmmmmmmmmmmmmmmmm",
                              "mmmmmmmmmmmmmmmmmmmmmmmmmm",
                              "mmmmmmmmmmmmmmmmmmmmmmmmmm",
                              "mbbbbbbbbbbbbbbbbbbbbbbbbm", // Return to Editor, remembered
                              "mmmmmmmmmmmmmmmmmmmmmmmmmm",
                              "mmmmmmmmmmmmmmmmmmmmmmmmmm",
                          }));
    EXPECT_TRUE(run.platform().printed().empty());
}

TEST(PrintMenu, ToEditorRebuildsNmatOne) {
    ProgramRun run;
    run.run("<Down><Enter>221430Z DEC 26<Enter>JOHN DOE<Enter>MR AND MRS DOE<Enter>"
            "1 OAK AVE<Enter><Enter>DENVER<Enter>80202<Enter>5551234<Enter>"
            "123456789<Enter>2061<Enter>F<Enter>0<Enter>" // an NMAT ONE MARSgram, all correct
            "<Down><Enter>1<Enter>1<Enter><Enter><Enter>" // the editor deletes the first word
            "<Enter>"                                     // Exit Editor
            "<Up><Up><Enter>");                           // Return to Editor
    const ScreenImage* edited =
        firstScreenWith(run.platform().screensAtKeyWaits(), "[ Print Menu ]");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(textAt(*edited, 2, 1, 18), " 1>  SAFELY MARINE");
    // The editor opens again on the fixed text, built anew.
    EXPECT_EQ(run.row(2).substr(0, 19), " 1>  ARRIVED SAFELY");
    EXPECT_TRUE(screenHolds(run.platform().screensAtKeyWaits().back(), "[ Brevane Editor ]"));
}

const std::string ToSheetFeeder = "<Down><Down><Enter><Down><Enter>" // Special PRINT Menu
                                  "<Down><Enter>";                   // the form, sheet feeder

TEST(PrintMenu, PrintFileWithNothing) {
    const struct {
        const char* content; // nullptr: no print file
        const char* warning;
    } cases[] = {
        {nullptr, "File MARSGRAM.LIS not found!"},
        {"", "Print file MARSGRAM.LIS holds no MARSgrams!"},
        {"\r\n\r\n", "Print file MARSGRAM.LIS holds no MARSgrams!"},
        {"\"221430Z DEC 26\",\"SHORT\"\r\n", "Error  62 opening file MARSGRAM.LIS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        ProgramRun run;
        run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
        if (c.content != nullptr) run.directory().write("MARSGRAM.LIS", c.content);
        run.run(ToSheetFeeder);
        EXPECT_TRUE(shownToOperator(run.platform(), c.warning));
        EXPECT_EQ(run.platform().printed(), "");
        EXPECT_EQ(run.platform().printJobs(), 0);
        EXPECT_FALSE(run.sawText("Print address side"));
        EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    }
}

// The print file may go only once the printer has all of its pages: a
// job that fails when it ends keeps the file and asks nothing.
TEST(PrintMenu, FailedRunKeepsPrintFile) {
    for (const bool jobsFail : {false, true}) {
        SCOPED_TRACE(jobsFail ? "the job fails at its end" : "the job printed");
        ProgramRun run;
        run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
        Marsgram m;
        m.sender = "SGT FILED";
        run.directory().write("MARSGRAM.LIS", savedRecordLine(m) + "\r\n");
        run.platform().setJobsFail(jobsFail);
        run.run(ToSheetFeeder + "<Enter><Enter>" // set up, text side
                + "<Enter>"                      // no file copy
                + "<Enter>");                    // Yes to the delete question, if asked
        EXPECT_EQ(run.platform().printJobs(), 1);
        EXPECT_EQ(run.sawText("[ Delete MARSGRAM.LIS? ]"), !jobsFail);
        EXPECT_EQ(shownToOperator(run.platform(), "Printer HEADLESS PRINTER not ready!"), jobsFail);
        EXPECT_EQ(std::filesystem::exists(run.directory().path() / "MARSGRAM.LIS"), jobsFail);
    }
}

TEST(PrintMenu, DamagedRecordIsSkipped) {
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    Marsgram first;
    first.sender = "SGT FIRST";
    Marsgram second;
    second.sender = "SGT SECOND";
    const std::string damaged = "\"221430Z DEC 26\",\"SHORT\"\r\n";
    const std::string file =
        savedRecordLine(first) + "\r\n" + damaged + savedRecordLine(second) + "\r\n" + damaged;
    run.directory().write("MARSGRAM.LIS", file);
    run.run(ToSheetFeeder + "<Enter><Enter>" // set up, text side
            + "<Enter>"                      // no file copy
            + "<Enter>");                    // the delete question
    // Once in the address pass and once in the text pass.
    EXPECT_EQ(pausesShowing(run, "Error  62 opening file MARSGRAM.LIS"), 2);
    // Both whole records print in each pass, framed as if the damaged ones
    // were not there: the second is the last and ejects its sheet.
    const std::vector<std::string> senders = {first.sender, second.sender};
    const Configuration& config = run.parts().config;
    ExpectedPrint expected(run.parts().printerDefinition);
    expected.pass(printFormAddressSide, run.marsgram(), config, senders)
        .pass(printFormTextSide, run.marsgram(), config, senders);
    EXPECT_EQ(run.platform().printed(), expected.bytes());
    // A MARSgram of the file never printed, so Enter keeps the file.
    EXPECT_TRUE(run.sawText("[ Delete MARSGRAM.LIS? ]"));
    EXPECT_EQ(run.directory().read("MARSGRAM.LIS"), file);
}

TEST(PrintMenu, ChangedPrinterFile) {
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    run.directory().write("epson.PTR",
                          "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                          "\"<EPSON>\",0,0,0,-1\r\n");
    run.run("<Down><Down><Enter><Down><Enter>" // Special PRINT Menu
            "<Up><Enter>"                      // Change Printer Definition File
            "<Enter>  <Enter>epson<Enter>");   // no name, blanks: asked again
    int asked = 0;
    for (const ScreenImage& screen : run.platform().screensAtKeyWaits())
        asked += screenHolds(screen, "Enter new Printer Definition File name") ? 1 : 0;
    EXPECT_GE(asked, 3);
    EXPECT_EQ(run.directory().names(),
              (std::vector<std::string>{"DEFPRNTR.PTR", "MARSGRAM.DAT", "epson.PTR"}));
    EXPECT_EQ(run.parts().printerDefinitionFile.printerFileName(), "epson.PTR");
    EXPECT_EQ(run.parts().printerDefinition.resetPrinter, "<EPSON>");
    EXPECT_NE(run.row(15).find("[ Print Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(16, 40), HighlightAttribute);
}

} // namespace
} // namespace brevane::testing
