// The printer code editor from the setup menu: a new file created, opened
// again and changed, and what it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_run.h"
#include "support/screen_grid.h"
#include "support/screen_picture.h"

namespace brevane::testing {
namespace {

using namespace std::string_literals;

constexpr const char* DefinePrinterCodes = "<Down><Down><Down><Enter><Down><Enter>";
constexpr const char* AgainFromTheSetupMenu = "<Down><Enter>";

// A new EPSON.PTR: a two-byte code, a refused code, a refused double
// quote, byte 26, a line count, then Enter to write it.
std::string newEpsonKeys() {
    return std::string(DefinePrinterCodes) +
           "epson<Enter>"
           "1<Enter>27 \"e\"<Enter>" // taken in capitals: escape, E
           "2<Enter>27 E<Enter>"     // a letter outside quotes: refused
           "3<Enter>34<Enter>"       // the double quote: refused
           "4<Enter>\"A\"B<Enter>"   // the same inside a text
           "13<Enter>26 64<Enter>"
           "15<Enter>12<Enter>"
           "<Enter>";
}

std::string epsonLine() {
    return "\"\x1b"
           "E\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\x1a@\",0,12,0,-1\r\n";
}

int illegalCodeWarnings(ProgramRun& run) {
    int warnings = 0;
    for (const ScreenImage& screen : run.platform().screensAtPauses())
        warnings += screenHolds(screen, "Illegal Character in Printer Code") ? 1 : 0;
    return warnings;
}

TEST(CodeEditor, CreatesANewFile) {
    ProgramRun run;
    EXPECT_FALSE(run.run(newEpsonKeys()));
    EXPECT_TRUE(screenHolds(run.platform().screensAtPauses().at(1),
                            "EPSON.PTR not found; will be created."));
    EXPECT_EQ(illegalCodeWarnings(run), 3);
    EXPECT_EQ(run.directory().read("EPSON.PTR"), epsonLine());
    // Back at the setup menu, on its first item.
    EXPECT_NE(run.row(16).find("Main Setup"), std::string::npos);
    EXPECT_NE(run.row(17).find("Define Printer Codes"), std::string::npos);
    EXPECT_EQ(run.attribute(16, 36), 112);
    // Over the item screen as it stood, the lower items included.
    EXPECT_EQ(run.row(1).find("Printer Setup"), 32u);
    EXPECT_EQ(run.row(13).find("11> Sheet Feed Get Sheet"), 0u);
    EXPECT_EQ(run.row(14).find("12> Sheet Feed Eject Sheet"), 0u);
    EXPECT_NE(run.row(20).find("Enter Item to change"), std::string::npos);
}

TEST(CodeEditor, EmptyNameAskedAgain) {
    ProgramRun run;
    run.run(std::string(DefinePrinterCodes) + "<Enter>  <Enter>epson<Enter><Enter>");
    EXPECT_EQ(run.directory().names(), (std::vector<std::string>{"EPSON.PTR", "MARSGRAM.DAT"}));
    EXPECT_EQ(run.parts().state.currentFileName, "EPSON.PTR");
}

TEST(CodeEditor, ShowsItemsInScreenOrder) {
    ProgramRun run;
    // The item screen after the changes, waiting for the next item.
    std::string keys = newEpsonKeys();
    run.run(keys.substr(0, keys.size() - std::string("<Enter>").size()));
    const ScreenImage& items = run.platform().screen();
    EXPECT_TRUE(looksLike(items, screenRows(1, 20),
                          {
                              "                                Printer Setup",
                              "",
                              "1> Letter Quality ON                       27 \"E\"",
                              "2> Letter Quality OFF                     <BLANK>",
                              "3> Italics ON                             <BLANK>",
                              "4> Italics OFF                            <BLANK>",
                              "5> Hor. Enlarged Text ON                  <BLANK>",
                              "6> Hor. Enlarged Text OFF                 <BLANK>",
                              "7> Vert. Enlarged Text ON                 <BLANK>",
                              "8> Vert. Enlarged Text OFF                <BLANK>",
                              "9> Underline  ON                          <BLANK>",
                              "10> Underline  OFF                        <BLANK>",
                              "11> Sheet Feed Get Sheet                  <BLANK>",
                              "12> Sheet Feed Eject Sheet                <BLANK>",
                              "13> Reset Printer                          26 \"@\"",
                              "14> # of lines for MG plain address side   0",
                              "15> # of lines for MG form address side    12",
                              "16> # of lines for MG form text side       0",
                              "",
                              "              Enter Item to change (<Enter> = No change)?",
                          }));
}

TEST(CodeEditor, ReopensAndChangesFile) {
    ProgramRun run;
    std::string keys = newEpsonKeys() + AgainFromTheSetupMenu +
                       "epson<Enter>"
                       "7<Enter>27 119 1<Enter>" // vertical enlargement: 9th in the file
                       "1<Enter><Enter>"         // emptied
                       "16<Enter>66<Enter>"
                       "14<Enter>67<Enter><Bksp>6<Enter>" // 67 is beyond the limit
                       "17<Enter><Esc>";                  // 17 refused; Esc writes
    EXPECT_FALSE(run.run(keys));
    // Opened without the warning this time; byte 26 read back as stored.
    int created = 0;
    for (const ScreenImage& screen : run.platform().screensAtPauses())
        created += screenHolds(screen, "not found; will be created.") ? 1 : 0;
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(run.sawText(" 26 \"@\""));
    EXPECT_EQ(
        run.directory().read("EPSON.PTR"),
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\x1bw\x01\",\"\",\"\",\"\",\"\x1a@\",6,12,66,"
        "-1\r\n");
}

TEST(CodeEditor, WorkingCopyLastsOneRun) {
    ProgramRun run;
    // A second new file in the same setup starts from the first one; after
    // the main menu a new file starts empty.
    // The main menu opens on "Enter SETUP" again.
    std::string keys = newEpsonKeys() + AgainFromTheSetupMenu + "other<Enter><Enter>" + "<Esc>" +
                       "<Enter><Down><Enter>" + "third<Enter><Enter>";
    EXPECT_FALSE(run.run(keys));
    EXPECT_EQ(run.directory().read("OTHER.PTR"), epsonLine());
    EXPECT_EQ(run.directory().read("THIRD.PTR"),
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,0,0,-1\r\n");
}

TEST(CodeEditor, UnreadableFileGoesBack) {
    for (const std::string& content : {"\"A\",\"B\"\r\n"s, ""s}) {
        ProgramRun run;
        run.directory().write("SHORT.PTR", content);
        EXPECT_FALSE(run.run(std::string(DefinePrinterCodes) + "short<Enter>"));
        EXPECT_TRUE(screenHolds(run.platform().screensAtPauses().back(),
                                "Error  62 opening file SHORT.PTR"));
        EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
        EXPECT_EQ(run.directory().read("SHORT.PTR"), content);
    }
}

TEST(CodeEditor, AFailedWriteIsReported) {
    ProgramRun run;
    const std::filesystem::path file = run.directory().path() / "EPSON.PTR";
    // At the item screen a directory takes the file's name, so the write
    // fails for root too; Ctrl-B at the setup menu takes it away again.
    run.parts().ui.console.setKeyHook([&](const Key& key) {
        if (key != keys::ascii(2)) return false;
        if (std::filesystem::exists(file))
            std::filesystem::remove(file);
        else
            std::filesystem::create_directory(file);
        return true;
    });
    std::string keys = std::string(DefinePrinterCodes) + "epson<Enter><Ctrl-B><Enter><Ctrl-B>" +
                       AgainFromTheSetupMenu + "epson<Enter>1<Enter>27<Enter><Enter>";
    EXPECT_FALSE(run.run(keys));
    bool reported = false;
    for (const ScreenImage& screen : run.platform().screensAtPauses())
        reported = reported || screenHolds(screen, "opening file EPSON.PTR");
    EXPECT_TRUE(reported);
    EXPECT_EQ(run.directory().read("EPSON.PTR"),
              "\"\x1b\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,0,0,-1\r\n");
}

TEST(CodeEditor, EscAtFileQuestionGoesBack) {
    ProgramRun run;
    EXPECT_FALSE(run.run(std::string(DefinePrinterCodes) + "<Esc>"));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(19, 31), 112); // "Enter SETUP" remembered
}

} // namespace
} // namespace brevane::testing
