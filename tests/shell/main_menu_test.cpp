/*
 * Checks how the main menu looks, which item it highlights after different ways back to it, and
 * what state it resets. Apart from the exit and flag tests, a test plays a key script and looks at
 * the screen of the last wait for a key, the point where the script has run out. The highlight is
 * read from the attribute 112 in a column inside the frame, not from the text.
 */
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_picture.h"

namespace brevane::testing {
namespace {

constexpr int MenuColour = 31; // menuWindowColor of the standard configuration

// The item highlighted at the last wait for a key: the row (16-20) of the
// main menu whose inside has the highlight attribute.
int highlightedRow(const ScreenImage& image) {
    for (int r = 16; r <= 20; ++r)
        if (attributeAt(image, r, 31) == 112) return r;
    return 0;
}

// There must have been at least one wait. The reference points into the run's own record, so take
// it after the run() call it is meant for and use it while the run lives.
const ScreenImage& lastWait(ProgramRun& run) {
    return run.platform().screensAtKeyWaits().back();
}

TEST(MainMenu, OpensInThePromptArea) {
    ProgramRun run;
    run.run("");
    // Columns 19-60: the window and a column outside it on either side.
    const Region menu{.top = 15, .left = 19, .height = 7, .width = 42};
    // The first picture gives the characters, the second one letter per cell for its colour. The
    // highlight covers the 38 cells of item 1 but not the frame on either side.
    EXPECT_TRUE(looksLike(lastWait(run), menu,
                          {
                              " ┌────────────[ Main Menu ]─────────────┐",
                              " │   Run TEXT MARSgrams from KEYBOARD   │",
                              " │ Run NMAT ONE MARSgrams from KEYBOARD │",
                              " │       Run MARSgrams from a FILE      │",
                              " │              Enter SETUP             │",
                              " │                 Exit                 │",
                              " └──────────────────────────────────────┘",
                          },
                          {{'m', MenuColour}, {'b', 112}, {'-', 7}},
                          {
                              "-mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm-",
                              "-mbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbm-",
                              "-mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm-",
                              "-mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm-",
                              "-mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm-",
                              "-mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm-",
                              "-mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm-",
                          }));
}

struct Remembered {
    // Becomes the last part of the test's name, so only letters, digits and underscores are
    // allowed.
    const char* name;
    std::string script;
    int row;
};

class MenuHighlight : public ::testing::TestWithParam<Remembered> {};

TEST_P(MenuHighlight, Kept) {
    ProgramRun run;
    run.run(GetParam().script);
    EXPECT_EQ(highlightedRow(lastWait(run)), GetParam().row);
}

// From row 16, <Up> wraps to 20 and a second one gives 19, as in EscAfterSetup. In EscInTheMenu
// the highlight had moved to 18 but nothing was chosen, so Esc brings back 16.
INSTANTIATE_TEST_SUITE_P(
    , MenuHighlight,
    ::testing::Values(Remembered{"First", "", 16},
                      Remembered{"AfterSetup", "<Down><Down><Down><Enter><Esc>", 19},
                      Remembered{"AfterFileFlow", "<Down><Down><Enter><Esc>", 18},
                      Remembered{"EscapedTextRun", "<Enter><Esc>", 16},
                      Remembered{"EscapedNmatOneRun", "<Down><Enter><Esc>", 17},
                      // Esc in the main menu shows it again on the item last chosen.
                      Remembered{"EscInTheMenu", "<Down><Down><Esc>", 16},
                      Remembered{"EscAfterSetup", "<Up><Up><Enter><Down><Esc>", 19},
                      Remembered{"WrapsUpward", "<Up>", 20},
                      Remembered{"KeypadAndLetters", "2+P", 19}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MainMenu, FileSubmenuHighlight) {
    ProgramRun run;
    run.run("<Down><Down><Enter>");
    const ScreenImage& first = lastWait(run);
    EXPECT_NE(textRow(first, 17).find("Load MARSgram from saved traffic run"), std::string::npos);
    EXPECT_EQ(attributeAt(first, 17, 31), 112);
    EXPECT_EQ(textRow(first, 15).find("Main Menu"), std::string::npos); // no title

    // Back from the special print menu, the main menu and then the
    // submenu open on the items last chosen.
    ProgramRun again;
    again.run("<Down><Down><Enter><Down><Enter><Enter>");
    EXPECT_EQ(attributeAt(lastWait(again), 18, 31), 112);
    // The same run goes on with its state kept, so one <Enter> is enough to open the submenu.
    again.run("<Enter>");
    const ScreenImage& submenu = lastWait(again);
    EXPECT_NE(textRow(submenu, 18).find("Special PRINT Menu"), std::string::npos);
    EXPECT_EQ(attributeAt(submenu, 18, 31), 112);
    EXPECT_EQ(attributeAt(submenu, 17, 31), attributeAt(submenu, 16, 31));
}

TEST(MainMenu, ExitClearsInLightGrey) {
    ProgramRun run;
    // <Up> wraps from the first item to Exit. run() returns true because the program ended, not
    // because the keys ran out.
    EXPECT_TRUE(run.run("<Up><Enter>"));
    EXPECT_TRUE(looksLike(run.screen(), Region{}, std::vector<std::string>(ScreenRows), {{'-', 7}},
                          std::vector<std::string>(ScreenRows, std::string(ScreenColumns, '-'))));
    EXPECT_EQ(textRow(run.platform().screen(), 16), std::string(80, ' '));
    EXPECT_EQ(run.platform().keysLeft(), 0u);
}

TEST(MainMenu, ClearsFlagsOnEveryPass) {
    ProgramRun run;
    run.run("<Enter><Esc>");
    // Esc set this flag during the run; left set, it would still be there when the next run
    // begins.
    EXPECT_EQ(run.state().escapePressed, 0);
    EXPECT_EQ(run.state().inputValid, 1);
    EXPECT_EQ(run.state().runMode, 0);
}

} // namespace
} // namespace brevane::testing
