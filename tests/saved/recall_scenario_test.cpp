#include <gtest/gtest.h>

#include "saved/saved_record.h"
#include "saved_fixture.h"
#include "support/program_run.h"
#include "support/setup_script.h"
#include "support/typed_marsgram.h"

namespace brevane::testing {
namespace {

const std::string ToRecall = "<Down><Down><Enter>" // Run MARSgrams from a FILE
                             "<Up><Enter>";        // Recall saved MARSgram

TEST(RecallScenario, GoesToTheReviewLoop) {
    ProgramRun run;
    run.directory().write("MG004.TXT", savedRecordLine(sampleMarsgram()) + "\r\n");
    run.run(ToRecall + "4<Enter><Enter>");
    EXPECT_EQ(run.marsgram().sender, "SGT JOHN DOE");
    EXPECT_TRUE(reviewing(run.state()));
    EXPECT_NE(run.row(4).find("(3) Sender:  SGT JOHN DOE"), std::string::npos);
    EXPECT_NE(run.row(16).find("Enter number of item to change"), std::string::npos);
}

TEST(RecallScenario, EscBackToMainMenu) {
    ProgramRun run;
    run.run(ToRecall + "<Esc>");
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(18, 30), 112); // the file entry stays highlighted
}

// A first setup passed with Enter keeps "<BLANK>" as the path of saved
// MARSgrams: they are saved, listed, recalled and appended in the data
// directory, and the setup still shows the stored value.
TEST(SavedScenario, BlankPathIsDataDir) {
    ProgramRun run{""};
    run.run(keptSetupKeys() + typedTextMarsgram({.sender = "SGT SAVED"}) +
            "0<Enter><Enter>"                // all correct, out of the editor
            "<Down><Down><Enter>"            // Save MARSgram to file
            + ToRecall + "<Enter><Enter>"    // the directory, and back
            + "1<Enter><Enter>"              // MG001, kept
            + "0<Enter><Enter>"              // to the print menu again
            + "<Down><Down><Enter><Enter>"); // Special Options, Append
    EXPECT_EQ(run.parts().config.savedPath, "<BLANK>");
    const std::string record = savedRecordLine(run.marsgram()) + "\r\n";
    EXPECT_EQ(run.directory().read("MG001.TXT"), record);
    EXPECT_EQ(run.directory().read("MARSGRAM.LIS"), record);
    EXPECT_TRUE(shownToOperator(run.platform(), "MARSgram saved as MG001.TXT"));
    EXPECT_TRUE(run.sawText("1 saved MARSgram(s)"));
    EXPECT_TRUE(run.sawText("Delete file MG001.TXT?"));
    EXPECT_TRUE(shownToOperator(run.platform(), "MARSgram appended to MARSGRAM.LIS"));
    EXPECT_FALSE(shownToOperator(run.platform(), "<BLANK>MG"));
    EXPECT_EQ(run.marsgram().sender, "SGT SAVED");
    EXPECT_NE(run.directory().read("MARSGRAM.DAT").find(",1,\"<BLANK>\","), std::string::npos);
}

} // namespace
} // namespace brevane::testing
