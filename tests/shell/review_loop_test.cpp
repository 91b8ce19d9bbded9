#include <gtest/gtest.h>

#include "support/program_run.h"

namespace brevane::testing {
namespace {

// A record as the traffic run or a recall leaves it, reviewed through the
// entry those sources use rather than through a keyboard run.
TEST(ReviewLoop, FinishesARecordFromAFile) {
    ProgramRun run;
    Marsgram& m = run.marsgram();
    m.dateTimeGroup = "011530Z JAN 91";
    m.sender = "SGT JOHN DOE";
    m.addresseeName = "MARY DOE";
    m.line(1) = "HELLO MOM";
    run.state().marsgramKind = marsgram_kind::File;
    setReviewMode(run.state(), ReviewMode::Reviewing);

    // Item 13 is refused for a MARSgram from a file; 5 changes the addressee.
    // The editor follows the review; Enter leaves it at "Exit Editor", and
    // Esc at the print menu goes back.
    run.platform().type("13<Enter>5<Enter>JANE DOE<Enter>0<Enter><Enter><Esc>");
    run.parts().reviewLoop.run();

    EXPECT_TRUE(run.sawText("(1) Date-Time Group: 011530Z JAN 91"));
    EXPECT_TRUE(run.sawText("(5) Addee:   JANE DOE"));
    EXPECT_EQ(m.addresseeName, "JANE DOE");
    EXPECT_EQ(run.state().choiceLimit, TextItems);
    // The finishing sequence keeps the text it was given and shows it.
    EXPECT_EQ(m.line(1), "HELLO MOM");
    EXPECT_EQ(run.row(2).substr(0, 14), " 1>  HELLO MOM");
    EXPECT_EQ(run.state().runMode, 0);
}

TEST(ReviewLoop, EscLeavesWithoutFinishing) {
    ProgramRun run;
    run.marsgram().line(1) = "HELLO MOM";
    run.state().marsgramKind = marsgram_kind::File;
    run.platform().type("3<Enter>CPL ROE<Enter><Esc>");
    run.parts().reviewLoop.run();
    EXPECT_EQ(run.marsgram().sender, "CPL ROE");
    EXPECT_EQ(run.state().escapePressed, 1);
    EXPECT_TRUE(reviewing(run.state()));
    EXPECT_EQ(run.row(2).find("HELLO MOM"), std::string::npos); // no text window
}

} // namespace
} // namespace brevane::testing
