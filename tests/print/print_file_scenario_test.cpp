#include <gtest/gtest.h>

#include "print/address_side.h"
#include "print/text_side.h"
#include "print_menu_fixture.h"
#include "saved/saved_record.h"

namespace brevane::testing {
namespace {

// The operator collects two MARSgrams in a print file that already begins
// with a record cut short, prints them through the sheet feeder and
// answers every question with Enter.
TEST(PrintFileScenario, OneRecordDamaged) {
    ProgramRun run;
    run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
    const std::string damaged = "\"221430Z DEC 26\",\"SGT CUT SHO\r\n";
    run.directory().write("MARSGRAM.LIS", damaged);
    run.run(toPrintMenu("SGT ONE") + "<Up><Enter><Enter>" // Special Options, Append
            + toPrintMenu("SGT TWO") + "<Enter><Enter>"   // the same, remembered
            + "<Down><Down><Enter><Down><Enter>"          // Special PRINT Menu
            + "<Down><Down><Enter>"                       // plain paper, sheet feeder
            + "<Enter><Enter>"                            // paper loaded, text side next
            + "<Enter>"                                   // no file copy
            + "<Enter>");                                 // the delete question
    EXPECT_EQ(pausesShowing(run, "Error  62 opening file MARSGRAM.LIS"), 2);

    const std::vector<std::string> senders = {"SGT ONE", "SGT TWO"};
    const Configuration& config = run.parts().config;
    ExpectedPrint expected(run.parts().printerDefinition);
    expected.pass(printPlainAddressPage, run.marsgram(), config, senders)
        .pass(printPlainTextPage, run.marsgram(), config, senders);
    std::string kept = damaged;
    Marsgram m = run.marsgram();
    for (const std::string& sender : senders) {
        m.sender = sender;
        kept += savedRecordLine(m) + "\r\n";
    }
    EXPECT_EQ(run.platform().printed(), expected.bytes());
    EXPECT_EQ(run.directory().read("MARSGRAM.LIS"), kept);
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

} // namespace
} // namespace brevane::testing
