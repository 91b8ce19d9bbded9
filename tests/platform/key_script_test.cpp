/*
 * Checks the notation in which tests write key presses, and how the headless platform plays such a
 * script. parseKeyScript turns plain characters and names in angle brackets into keys and throws
 * on a name it does not know. The platform hands the keys out one by one and ends the run when a
 * read finds none left.
 */
#include "platform/headless/key_script.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace brevane {
namespace {

using keys::ascii;
using keys::extended;

TEST(KeyScript, PlainCharsAndNamedKeys) {
    const std::vector<Key> expected = {
        ascii('A'),   ascii('b'),   ascii(' '),   ascii('>'),   ascii(13),
        ascii(27),    ascii(8),     ascii(9),     ascii(26),    ascii(3),
        extended(72), extended(80), extended(75), extended(77), extended(59),
        extended(60), ascii('<'),   ascii(1),     ascii(26),
    };
    // A bare > stands for itself, but < opens a name and has to be written <lt>.
    EXPECT_EQ(parseKeyScript("Ab ><Enter><Esc><Bksp><Tab><CtrlZ><CtrlC><Up><Down><Left><Right>"
                             "<F1><F2><lt><Ctrl-A><Ctrl-Z>"),
              expected);
    EXPECT_TRUE(parseKeyScript("").empty());
}

// Names are case-sensitive, and Ctrl- takes exactly one capital letter.
TEST(KeyScript, TyposFailTheTest) {
    for (const char* script : {"<Foo>", "A<enter>", "<>", "<Enter", "<Ctrl-a>", "<Ctrl-AB>"}) {
        SCOPED_TRACE(script);
        EXPECT_THROW(parseKeyScript(script), std::invalid_argument);
    }
}

TEST(KeyScript, EndsTheRunWhenUsedUp) {
    HeadlessPlatform headless;
    headless.type("A<Down>");
    EXPECT_TRUE(headless.keyWaiting());
    EXPECT_EQ(headless.readKey(), ascii('A'));
    EXPECT_EQ(headless.readKey(), extended(80));
    EXPECT_FALSE(headless.keyWaiting());
    EXPECT_THROW(headless.readKey(), ScriptEnded);
    // Every wait keeps a copy of the screen, the last one included.
    EXPECT_EQ(headless.screensAtKeyWaits().size(), 3u);
}

} // namespace
} // namespace brevane
