#include <gtest/gtest.h>

#include "saved/saved_record.h"
#include "saved_fixture.h"
#include "support/program_run.h"

namespace brevane::testing {
namespace {

const std::string ToRecall = "<Down><Down><Enter>" // Run MARSgrams from a FILE
                             "<Up><Enter>";        // Recall saved MARSgram

TEST(RecallScenario, GoesToTheReviewLoop) {
    ProgramRun run;
    run.directory().write("MG004.TXT", savedRecordLine(sampleMarsgram()) + "\r\n");
    run.run(ToRecall + "4<Enter><Enter>");
    EXPECT_EQ(run.marsgram().sender, "SGT JOHN DOE");
    EXPECT_EQ(run.state().runMode, run_mode::Reviewing);
    EXPECT_NE(run.row(4).find("(3) Sender:  SGT JOHN DOE"), std::string::npos);
    EXPECT_NE(run.row(16).find("Enter number of item to change"), std::string::npos);
}

TEST(RecallScenario, EscBackToMainMenu) {
    ProgramRun run;
    run.run(ToRecall + "<Esc>");
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(18, 30), 112); // the file entry stays highlighted
}

} // namespace
} // namespace brevane::testing
