/*
 * Checks the windows that inform, warn or ask for a number: their size, place, colours and shadow,
 * the warning tune, the timed pause and the wording of file errors. A test selects an area, puts
 * lines into the shared state, makes the call and reads the screen as recorded at the last pause
 * or key wait, since a warning or a question has closed its window by the time the call returns.
 * The area is selected before the window is sized, because its rows decide where the window is
 * centred.
 */
#include "screen/message_windows.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/file_error_report.h"
#include "screen_fixture.h"

namespace brevane {
namespace {

struct MessageWindowsTest : ::testing::Test, ScreenFixture {
    // Refers to the fixture's own screen. Cases that build a separate ScreenFixture f have to go
    // through f.ui.messages, or they would drive the wrong screen.
    MessageWindows& messages = ui.messages;

    // Lines start at slot 1, because slot 0 is where warn puts its message. Slots past the given
    // lines keep their old text, so the count has to be set along with them.
    void setLines(std::initializer_list<std::string> lines) {
        int i = 0;
        for (const std::string& line : lines)
            state.windowLines[static_cast<std::size_t>(++i)] = line;
        state.windowLineCount = i;
    }
};

TEST_F(MessageWindowsTest, SizingCentres) {
    struct Case {
        bool promptArea;
        std::vector<int> lineLengths;
        int titleLength;
        WindowGeometry expected; // width, left, height, centred top
    };
    // Width is the longest line or the title plus 4, and height is the line count plus 2. The
    // centred top is half of area top plus area bottom less height, rounded to even: two lines in
    // the prompt area give (13 + 24 - 4) / 2 = 16.5, so 16, and no lines give 17.5, so 18.
    const Case cases[] = {
        {true, {31}, 0, {35, 22, 3, 17}}, // 40 - 17.5 rounds to even
        {true, {33}, 0, {37, 22, 3, 17}}, // 40 - 18.5
        {true, {35}, 0, {39, 20, 3, 17}}, // 40 - 19.5
        {true, {32}, 0, {36, 22, 3, 17}},
        {true, {10, 30}, 0, {34, 23, 4, 16}}, // 16.5 rounds to even
        {true, {5, 5, 5}, 0, {9, 36, 5, 16}},
        {true, {1, 1, 1, 1, 1}, 0, {5, 38, 7, 15}},
        {false, {31}, 0, {35, 22, 3, 5}},
        {false, {10, 30}, 0, {34, 23, 4, 4}}, // 4.5 rounds to even
        {true, {5}, 36, {40, 20, 3, 17}},     // the menu title counts
        {true, {0}, 0, {4, 38, 3, 17}},
        {true, {}, 0, {4, 38, 2, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.promptArea ? "prompt" : "text") + " area, " +
                     std::to_string(c.lineLengths.size()) + " lines, first " +
                     std::to_string(c.lineLengths.empty() ? 0 : c.lineLengths[0]));
        c.promptArea ? messages.usePromptArea() : messages.useTextArea();
        // The count has to limit the lines read: in the case with one empty line, slot 2 still
        // holds 30 characters from an earlier case, yet the expected width is 4.
        state.windowLineCount = static_cast<int>(c.lineLengths.size());
        for (std::size_t i = 0; i < c.lineLengths.size(); ++i)
            state.windowLines[i + 1] = std::string(static_cast<std::size_t>(c.lineLengths[i]), 'W');
        state.menuTitle = std::string(static_cast<std::size_t>(c.titleLength), 'T');
        WindowGeometry g = messages.sizeWindowToLines();
        EXPECT_EQ(g.width, c.expected.width);
        EXPECT_EQ(g.left, c.expected.left);
        EXPECT_EQ(g.height, c.expected.height);
        EXPECT_EQ(g.centredTop, c.expected.centredTop);
    }
}

TEST_F(MessageWindowsTest, AreasRowsColours) {
    messages.useTextArea();
    EXPECT_EQ(state.areaTop, 1);
    EXPECT_EQ(state.areaBottom, 12);
    EXPECT_EQ(ui.console.attribute(), 10);
    EXPECT_EQ(ui.console.cursorRow(), 2);
    messages.usePromptArea();
    EXPECT_EQ(state.areaTop, 13);
    EXPECT_EQ(state.areaBottom, 24);
    EXPECT_EQ(ui.console.attribute(), 11);
    EXPECT_EQ(ui.console.cursorRow(), 13);
    EXPECT_EQ(ui.console.cursorColumn(), 1);

    fillPattern();
    const Cells pattern = cells();
    messages.clearArea();
    EXPECT_EQ(cellsNotMatching(ui.screen.image(), 13, 1, 12, 80,
                               [](const Cell& cell) {
                                   return cell == Cell{' ', 11};
                               }),
              "");
    // These rows lie directly above and below the prompt area, so a clear that ran one row too far
    // would show here.
    for (int row : {12, 25})
        EXPECT_EQ(cells()[row - 1], pattern[row - 1]);
    EXPECT_EQ(ui.console.cursorRow(), 13);
    EXPECT_TRUE(ui.screen.image().cursorVisible);
}

TEST_F(MessageWindowsTest, WarningGeometry) {
    fillPattern();
    const Cells pattern = cells();
    messages.usePromptArea();
    // A waiting question and a count of 3 are set up to show what warn changes: it writes slot 0
    // and sets the count to 1, but keeps slot 1. A caller with several lines has to set the count
    // again afterwards.
    state.windowLines[1] = "a question waiting";
    state.windowLineCount = 3;
    messages.warn("Invalid Social Security Number!");

    const ScreenImage& shown = atLastPause();
    // The 31 characters give width 35, which centres at column 22; a warning then moves 5 left to
    // 17 and opens one row below the top of the area.
    EXPECT_EQ(cellsNotColoured(shown, 14, 17, 3, 35, config.warningWindowColor), "");
    EXPECT_EQ(characterAt(shown, 14, 17), 214); // frame style 3
    EXPECT_EQ(characterAt(shown, 14, 51), 183);
    EXPECT_EQ(characterAt(shown, 16, 17), 211);
    EXPECT_EQ(characterAt(shown, 16, 51), 189);
    EXPECT_EQ(textAt(shown, 14, 19, 12), "[ Warning! ]");
    EXPECT_EQ(textAt(shown, 15, 18, 33), " Invalid Social Security Number! ");
    // The shadow takes two columns to the right from the window's second row down, and the row
    // below it from two columns in, so both parts end at column 53.
    EXPECT_EQ(cellsNotShadow(shown, 15, 52, 2, 2), "");
    EXPECT_EQ(cellsNotShadow(shown, 17, 19, 1, 35), "");
    // Corners the shadow leaves alone.
    for (auto [row, column] : {std::pair{14, 52}, {14, 53}, {17, 17}, {17, 18}, {17, 54}})
        EXPECT_EQ(shown.cells[row - 1][column - 1], pattern[row - 1][column - 1])
            << row << "," << column;

    EXPECT_EQ(cells(), pattern); // closed again
    EXPECT_EQ(ui.windows.windowCount(), 0);
    EXPECT_EQ(state.windowLines[0], "Invalid Social Security Number!");
    EXPECT_EQ(state.windowLines[1], "a question waiting");
    EXPECT_EQ(state.windowLineCount, 1);
}

TEST_F(MessageWindowsTest, WarningsFiveLeft) {
    struct Case {
        int length, left, width;
    };
    // The move left is made only if the window stays at column 2 or beyond: 62 characters centre
    // at 7 and move to 2, but 64 centre at 6 and stay there, as 66 do at 5.
    for (const Case& c :
         {Case{40, 13, 44}, Case{31, 17, 35}, Case{62, 2, 66}, Case{64, 6, 68}, Case{66, 5, 70}}) {
        SCOPED_TRACE(c.length);
        messages.usePromptArea();
        messages.warn(std::string(static_cast<std::size_t>(c.length), 'M'));
        const ScreenImage& shown = atLastPause();
        EXPECT_EQ(characterAt(shown, 14, c.left), 214);
        EXPECT_EQ(characterAt(shown, 14, c.left + c.width - 1), 183);
    }
}

TEST_F(MessageWindowsTest, TextAreaOverlong) {
    messages.useTextArea();
    messages.warn("Bad date-time group"); // width 23 at 28, moved to 23
    EXPECT_EQ(characterAt(atLastPause(), 2, 23), 214);
    EXPECT_EQ(textAt(atLastPause(), 2, 25, 12), "[ Warning! ]");

    // A message wider than the screen (a long path in a file error) puts
    // the window's left border off the screen; closing it still leaves
    // every cell as it was.
    for (std::size_t length : {150u, 300u, 500u, 5000u}) {
        // The screen has 2000 cells, so 5000 characters make a window wider than the whole screen
        // laid end to end, and the restore still has to be exact.
        SCOPED_TRACE(length);
        fillPattern();
        const Cells pattern = cells();
        messages.usePromptArea();
        messages.warn(std::string(length, 'L'));
        EXPECT_EQ(cells(), pattern);
    }
}

TEST_F(MessageWindowsTest, WarningTunePause) {
    messages.warn("Invalid ZIP code!");
    // Asserted rather than expected, because the code below reads tunes()[0].
    ASSERT_EQ(headless.tunes().size(), 1u);
    EXPECT_EQ(headless.pauses(), std::vector<int>{3});

    const std::vector<Note>& tune = headless.tunes()[0];
    struct Expected {
        double frequency, length;
    };
    const double quarter = 1.0 / 3.0, half = 2.0 / 3.0;
    const Expected notes[] = {{261.6, quarter}, {261.6, quarter}, {220.0, quarter},
                              {293.7, quarter}, {261.6, half},    {220.0, half}};
    ASSERT_EQ(tune.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("note " + std::to_string(i + 1));
        EXPECT_NEAR(tune[i].frequency, notes[i].frequency, 0.1);
        EXPECT_NEAR(tune[i].seconds + tune[i].rest, notes[i].length, 1e-9);
        // Each note sounds for seven eighths of its length and rests for the remainder: a quarter
        // of a third of a second is about 0.292 of tone and 0.042 of silence.
        EXPECT_NEAR(tune[i].seconds, notes[i].length * 7.0 / 8.0, 1e-9);
    }
}

TEST_F(MessageWindowsTest, PauseHalfMinute) {
    struct Case {
        int messageDelay;
        std::vector<int> pauses;
    };
    // The delay is held to at most 30, so 500 gives 30, while 0 and -7 give no pause at all rather
    // than one of zero length.
    for (const Case& c : {Case{0, {}}, Case{30, {30}}, Case{500, {30}}, Case{-7, {}}}) {
        SCOPED_TRACE(c.messageDelay);
        ScreenFixture f;
        f.config.messageDelay = c.messageDelay;
        f.ui.messages.warn("Printer not ready!");
        EXPECT_EQ(f.headless.pauses(), c.pauses);
        // No pause: the window closes at once while the tune still sounds.
        EXPECT_EQ(f.headless.tunes().size(), 1u);
        EXPECT_EQ(f.ui.windows.windowCount(), 0);
    }
}

TEST_F(MessageWindowsTest, ReturnWaitOpen) {
    fillPattern();
    setLines({"Line one", "The second line"}); // width 19 at column 30
    std::optional<OpenWindow> window;
    // The handle is kept outside the lambda because the window closes with it; dropped inside, it
    // would take the window away before the checks below.
    EXPECT_FALSE(run("<Enter>", [&] { window.emplace(messages.showAndWaitForReturn()); }));

    const ScreenImage& shown = atLastWait();
    EXPECT_EQ(cellsNotColoured(shown, 16, 30, 4, 19, config.infoWindowColor), "");
    EXPECT_EQ(characterAt(shown, 16, 30), 218);
    EXPECT_EQ(characterAt(shown, 19, 48), 217);
    EXPECT_EQ(textAt(shown, 17, 31, 10), " Line one ");
    EXPECT_EQ(textAt(shown, 18, 31, 17), " The second line ");
    EXPECT_EQ(cellsNotShadow(shown, 17, 49, 3, 2), "");
    EXPECT_EQ(cellsNotShadow(shown, 20, 32, 1, 19), "");
    EXPECT_EQ(textAt(shown, 22, 31, 19), " <CR> to continue  ");
    EXPECT_EQ(cellsNotColoured(shown, 22, 32, 1, 17, 11), "");
    // The prompt area was cleared first.
    EXPECT_EQ(textAt(shown, 13, 1, 80), std::string(80, ' '));
    EXPECT_EQ(textAt(shown, 24, 1, 80), std::string(80, ' '));

    // The window stays until its handle goes; the answered prompt does not.
    EXPECT_EQ(ui.windows.windowCount(), 1);
    EXPECT_EQ(state.escapePressed, 0);
    EXPECT_EQ(textAt(ui.screen.image(), 22, 1, 80), std::string(80, ' '));
    EXPECT_EQ(textAt(ui.screen.image(), 17, 31, 10), " Line one ");
    window.reset();
    EXPECT_EQ(ui.windows.windowCount(), 0);
    // Blanks come back here and not the pattern, because the prompt area was cleared before the
    // window opened.
    EXPECT_EQ(textAt(ui.screen.image(), 17, 31, 10), std::string(10, ' '));
}

TEST_F(MessageWindowsTest, AnyKeyEndsTheWait) {
    for (const char* key : {"x", "<Down>", "<Esc>"}) {
        SCOPED_TRACE(key);
        ScreenFixture f;
        f.state.windowLines[1] = "Done.";
        f.state.windowLineCount = 1;
        EXPECT_FALSE(f.run(key, [&] { f.ui.messages.showAndWaitForReturn().close(); }));
        EXPECT_EQ(f.state.escapePressed, std::string(key) == "<Esc>" ? 1 : 0);
        EXPECT_EQ(f.ui.windows.windowCount(), 0);
    }
}

TEST_F(MessageWindowsTest, NumericChoice) {
    messages.usePromptArea();
    fillPattern();
    const Cells pattern = cells();
    state.windowLines[1] = "Which copy?"; // width 15 at column 32
    // The count of 4 is a leftover that must not stretch the window: the question has one line, so
    // the window is 3 rows high, 15 to 17.
    state.windowLineCount = 4;
    state.choiceLimit = 5;
    EXPECT_FALSE(run("3<Enter>", [&] { ui.input.askNumericChoice(); }));

    const ScreenImage& shown = atLastWait();
    EXPECT_EQ(cellsNotColoured(shown, 15, 32, 3, 15, config.numericQuestionWindowColor), "");
    EXPECT_EQ(characterAt(shown, 15, 32), 218);
    EXPECT_EQ(characterAt(shown, 17, 46), 217);
    EXPECT_EQ(textAt(shown, 16, 33, 13), " Which copy? ");
    EXPECT_EQ(textAt(shown, 19, 32, 15), "Enter Choice: 3");
    EXPECT_EQ(attributeAt(shown, 19, 32), 11);
    EXPECT_EQ(shown.cells[17][31], pattern[17][31]); // no shadow

    EXPECT_EQ(state.choiceNumber, 3);
    EXPECT_EQ(ui.windows.windowCount(), 0);
    // Only the window's own rows are compared, because the choice line on row 19 is written
    // outside the window.
    for (int row = 15; row <= 17; ++row)
        EXPECT_EQ(cells()[row - 1], pattern[row - 1]);
}

TEST_F(MessageWindowsTest, EscClosesChoice) {
    messages.usePromptArea();
    state.windowLines[1] = "Which copy?";
    state.choiceLimit = 5;
    // An old choice of 4 and a typed 2 both precede the Esc, so the 0 below shows that neither
    // survives it.
    state.choiceNumber = 4;
    EXPECT_FALSE(run("2<Esc>", [&] { ui.input.askNumericChoice(); }));
    EXPECT_EQ(state.escapePressed, 1);
    EXPECT_EQ(state.choiceNumber, 0);
    EXPECT_EQ(ui.windows.windowCount(), 0);
}

TEST_F(MessageWindowsTest, InfoStaysClears) {
    messages.usePromptArea();
    fillPattern();
    // Only the first line is to be shown: the window is 3 rows high and not 5, and the count comes
    // back as 1.
    setLines({"MARSgram saved.", "left over", "left over"}); // width 19 at column 30
    messages.showInformation();

    ASSERT_EQ(headless.pauses(), std::vector<int>{3});
    const ScreenImage& shown = atLastPause();
    EXPECT_EQ(cellsNotColoured(shown, 17, 30, 3, 19, config.infoWindowColor), "");
    EXPECT_EQ(characterAt(shown, 17, 30), 218);
    EXPECT_EQ(textAt(shown, 18, 31, 17), " MARSgram saved. ");
    EXPECT_EQ(cellsNotShadow(shown, 18, 49, 2, 2), "");
    EXPECT_EQ(cellsNotShadow(shown, 20, 32, 1, 19), "");
    EXPECT_EQ(state.windowLineCount, 1);

    EXPECT_EQ(ui.windows.windowCount(), 0);
    // Unlike a warning, which puts back the cells under it, this call leaves the whole prompt area
    // blank, so the pattern there is gone.
    EXPECT_EQ(cellsNotMatching(ui.screen.image(), 13, 1, 12, 80,
                               [](const Cell& cell) {
                                   return cell == Cell{' ', 11};
                               }),
              "");
}

TEST_F(MessageWindowsTest, FileErrorTexts) {
    struct Case {
        int error;
        std::string name, text;
    };
    // A number of 0 or more is written with a blank in the place of its sign, hence two blanks
    // before 64 but one before -5. Errors 53 and 76 have their own words; the other numbers here
    // share one sentence.
    const Case cases[] = {
        {53, "MG007.TXT", "File MG007.TXT not found!"},
        {76, "C:/MARS/MG001.TXT", "Path to C:/MARS/MG001.TXTnot found.  Check path name."},
        {64, "X.DAT", "Error  64 opening file X.DAT"},
        {53, "", "File  not found!"},
        {76, "", "Path to not found.  Check path name."},
        {64, "", "Error  64 opening file "},
        {0, "A.PTR", "Error  0 opening file A.PTR"},
        {-5, "A.PTR", "Error -5 opening file A.PTR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.error) + " " + c.name);
        ScreenFixture f;
        f.state.currentFileName = c.name;
        f.ui.messages.usePromptArea();
        reportFileError(c.error, f.state, f.ui.messages);
        EXPECT_EQ(f.state.windowLines[0], c.text);
        EXPECT_EQ(f.headless.tunes().size(), 1u);
        EXPECT_EQ(f.headless.pauses(), std::vector<int>{3});
        std::string shownRow = textAt(f.atLastPause(), 15, 1, 80);
        EXPECT_NE(shownRow.find(c.text), std::string::npos) << shownRow;
    }
}

// A name too long for the window loses its start: the error number, the
// file's own name and the end of the words stay in view.
TEST_F(MessageWindowsTest, LongNameCutFirst) {
    const std::string deep = "/srv/" + std::string(80, 'd') + "/MARS/MG001.TXT";
    struct Case {
        int error;
        std::string name, start, end;
    };
    // With error 70 the words before the name take 23 characters, so a name of 51 makes 74, and
    // borders and blanks bring the window to 78 columns. The deep name alone has 100 characters
    // and has to be cut.
    const Case cases[] = {
        {70, deep, "Error  70 opening file ...", "ddd/MARS/MG001.TXT"},
        {53, deep, "File ...", "ddd/MARS/MG001.TXT not found!"},
        {76, deep, "Path to ...", "ddd/MARS/MG001.TXTnot found.  Check path name."},
        {70, std::string(51, 'N'), "Error  70 opening file NNN", "NNN"}, // just fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ScreenFixture f;
        f.state.currentFileName = c.name;
        f.ui.messages.usePromptArea();
        reportFileError(c.error, f.state, f.ui.messages);
        const std::string& text = f.state.windowLines[0];
        EXPECT_TRUE(text.starts_with(c.start)) << text;
        EXPECT_TRUE(text.ends_with(c.end)) << text;
        const std::string shownRow = textAt(f.atLastPause(), 15, 1, 80);
        // Finding the whole stored text on the row shows that the window did not cut the shortened
        // line any further.
        EXPECT_NE(shownRow.find(text), std::string::npos) << shownRow;
    }
}

} // namespace
} // namespace brevane
