/*
 * Checks that a received NMAT ONE text is rearranged into a fixed ten-line layout, and that a text
 * without "SAN" in its second line is left alone with one warning. Both tests fill a fixture's
 * text lines, run the formatter and compare lines and warning count.
 */
#include "traffic/nmat_one_format.h"

#include <gtest/gtest.h>

#include "message/message_fixture.h"

namespace brevane {
namespace {

const std::string Arrived = "ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CA.";
const std::string Reply = "PLEASE REPLY VIA MILITARY AFFILIATE RADIO SERVICE";

TEST(NmatOneFormat, RewritesReceivedLines) {
    struct Case {
        std::string line1, line2;
        std::string recruit, unit, address;
    } cases[] = {
        {"NMAT ONE PVT JOHN DOE 123-45-6789", "PLT 1234 A CO 1 RTBN MCRD SAN DIEGO CA 92140-5121",
         "PVT JOHN DOE 123-45-6789", "PLT 1234 A CO 1 RTBN MCRD ", "SAN DIEGO CA 92140-5121"},
        // NMAT ONE anywhere in the line; no P keeps the whole line.
        {"RCVD NMAT ONE JOHN DOE", "SAN DIEGO", "RCVD NMAT ONE JOHN DOE", "", "SAN DIEGO"},
    };
    for (const Case& c : cases) {
        MessageFixture f;
        f.marsgram.line(1) = c.line1;
        // The second line is split where "SAN" begins, and the unit keeps the blank before it.
        // When "SAN" comes first, the unit line is empty.
        f.marsgram.line(2) = c.line2;
        f.marsgram.line(3) = "OLD LINE 3";
        f.marsgram.line(10) = "OLD LINE 10";
        formatNmatOneText(f.marsgram, f.ui.messages);
        const std::array<std::string, 10> expected = {Arrived, "",    c.recruit, c.unit, c.address,
                                                      "",      Reply, "",        "",     ""};
        // Text lines count from 1 and the array from 0, hence the n - 1.
        for (int n = 1; n <= TextLineCount; ++n)
            EXPECT_EQ(f.marsgram.line(n), expected[static_cast<std::size_t>(n - 1)])
                << c.line1 << " line " << n;
        EXPECT_EQ(f.warnings(), 0);
    }
}

// Nothing may be overwritten before "SAN" has been found, or the received text would be lost for
// the manual edit.
TEST(NmatOneFormat, NoSanKeepsTheText) {
    MessageFixture f;
    f.marsgram.line(1) = "NMAT ONE PVT JOHN DOE";
    f.marsgram.line(2) = "PLT 1234 A CO 1 RTBN MCRD";
    f.marsgram.line(3) = "MORE";
    formatNmatOneText(f.marsgram, f.ui.messages);
    EXPECT_EQ(f.marsgram.line(1), "NMAT ONE PVT JOHN DOE");
    EXPECT_EQ(f.marsgram.line(2), "PLT 1234 A CO 1 RTBN MCRD");
    EXPECT_EQ(f.marsgram.line(3), "MORE");
    EXPECT_EQ(f.warnings(), 1);
    EXPECT_EQ(f.state.windowLines[0],
              "Error formatting NMAT ONE MARSgram.  Text needs Manual edit");
}

} // namespace
} // namespace brevane
