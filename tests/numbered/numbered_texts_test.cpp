/*
 * Drives the replacement of ARL and NMAT references directly, on a text set up line by line,
 * without typing a whole MARSgram. One call of the expansion goes only as far as preparing a
 * deletion or an insertion in the shared editor; an editor run must carry that out before the next
 * call can go on. The tests follow this exchange step by step, then loop it until it ends in a
 * summary, an error display or nothing to report. What they check is the editor mode and range,
 * the resulting lines, the two counts and the operator's answer in the state.
 */
#include "numbered/numbered_texts.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "support/program_run.h"
#include "support/screen_picture.h"

namespace brevane::testing {
namespace {

// The expansion is built on the fixture's own state, text and editor, so an edit it prepares is
// the one the fixture's editor then carries out. The base is constructed first, which is why its
// members can be handed over here.
struct NumberedFixture : EditorFixture {
    NumberedTexts numbered{ui, state, marsgram, textWindow, editor};

    // True means the script ran out while a key was still awaited; false means the expansion
    // returned by itself.
    bool expand(std::string_view script = "") {
        return run(script, [&] { numbered.expandNumberedTexts(); });
    }
};

TEST(NumberedTexts, AlternatesWithEditor) {
    // A reference over two lines: the keyword goes from the first, the
    // number from the last, and the wording stands where the keyword stood.
    NumberedFixture f;
    setLines(f.marsgram, {"HELLO ARL", "", "64 MORE"});
    f.expand();
    EXPECT_EQ(editorMode(f.state), EditorMode::PreparedDeletion);
    // A reference, not a copy: the check after the second expansion reads the new range through
    // it.
    const EditRange& r = f.editor.range;
    EXPECT_EQ(std::tie(r.editFromLine, r.editFromWord, r.editToLine, r.editToWord),
              std::tuple(1, 2, 3, 1));
    EXPECT_EQ(r.editBuffer, "ARRIVED SAFELY AT ?????.");
    EXPECT_EQ(f.numbered.placesToEdit(), 1);

    f.edit("");
    EXPECT_EQ(linesOf(f.marsgram), tenLines({"HELLO", "", "MORE"}));
    f.expand();
    EXPECT_EQ(editorMode(f.state), EditorMode::PreparedInsertion);
    // The insertion point is now word 1, HELLO, the word before the removed keyword, so the
    // wording follows it.
    EXPECT_EQ(r.editFromWord, 1);

    f.edit("");
    EXPECT_EQ(linesOf(f.marsgram), tenLines({"HELLO ARRIVED SAFELY AT ?????.", "MORE"}));
    EXPECT_TRUE(f.expand()); // the summary waits for a key
    EXPECT_EQ(editorMode(f.state), EditorMode::None);
    EXPECT_TRUE(
        looksLike(f.image(), screenRows(17, 20),
                  {
                      "                 1  NMAT or ARL texts successfully replaced",
                      "          1  places in the text are known to need additional editing",
                      "",
                      "              Type 'E'<CR> for additional edit, <CR> to continue",
                  }));
}

// Runs the finishing loop's half that needs no keys: every prepared
// deletion and insertion, until the expansion stops.
void replaceAll(NumberedFixture& f, std::string_view keys) {
    // One script serves the whole loop, so the keys must cover the first editor run and then the
    // closing display.
    f.run(keys, [&] {
        do {
            f.editor.runEditor();
            f.numbered.expandNumberedTexts();
        } while (editorMode(f.state) == EditorMode::PreparedDeletion ||
                 editorMode(f.state) == EditorMode::PreparedInsertion);
    });
}

TEST(NumberedTexts, EachReferenceReplaced) {
    struct Case {
        const char* name;
        Lines before;
        Lines after;
    };
    const Case cases[] = {
        {"mid-line", {"SEE ARL SIXTY FOUR NOW"}, {"SEE ARRIVED SAFELY AT ?????. NOW"}},
        {"after the last word",
         {"HELLO ARL 19"},
         {"HELLO  REQUEST HEALTH AND WELFARE REPORT ON ?????."}},
        {"line start",
         {"NMAT ONE HELLO"},
         {"ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CA.  HELLO"}},
        {"whole text",
         {"ARL 24"},
         {"EVACUATION OF RESIDENTS FROM THIS AREA URGENTLY NEEDED.  ADVISE PLANS", "FOR HELP."}},
        {"line start after a line",
         {"DEAR MOM", "NMAT 8"},
         {"DEAR MOM", "ARRIVED SAFELY OKINAWA."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberedFixture f;
        setLines(f.marsgram, c.before);
        clearRunMode(f.state);
        // The first editor run is the operator's: Enter leaves it.
        replaceAll(f, "<Enter><Enter>");
        EXPECT_EQ(linesOf(f.marsgram), tenLines(c.after));
        EXPECT_EQ(f.numbered.replacedCount(), 0); // reported by the summary
        EXPECT_TRUE(f.screenWith(" 1  NMAT or ARL texts successfully replaced"));
    }
}

TEST(NumberedTexts, ErrorDisplays) {
    struct Case {
        Lines text;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"X", "SEE ARL 7"}, "Unknown text ARL 7 beginning at line  2 ."},
        {{"ARL HELLO"}, "ARL or NMAT text that makes no sense beginning at line  1 ."},
        {{"SEE NMAT"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        NumberedFixture f;
        setLines(f.marsgram, c.text);
        // False here proves that the one Enter was enough to answer the display.
        EXPECT_FALSE(f.expand("<Enter>"));
        const ScreenImage* shown = f.screenWith("You must edit this manually");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(looksLike(
            *shown, screenRows(17, 20),
            {
                "         " + c.firstLine,
                "         You must edit this manually before text processing can proceed.",
                "",
                "         Type <CR> to proceed",
            }));
        EXPECT_EQ(f.state.inputValid, 0);
        EXPECT_EQ(editorMode(f.state), EditorMode::None);
        EXPECT_EQ(linesOf(f.marsgram), tenLines(c.text));
    }
}

TEST(NumberedTexts, CountsSurviveErrors) {
    NumberedFixture f;
    setLines(f.marsgram, {"ARL SIXTY FIVE", "ARL 7"});
    // The first Enter leaves the editor, the second answers the error display for ARL 7, which
    // ends the loop with no edit prepared.
    replaceAll(f, "<Enter><Enter>");
    EXPECT_EQ(f.numbered.replacedCount(), 1);
    EXPECT_EQ(f.numbered.placesToEdit(), 2);
    EXPECT_EQ(f.state.inputValid, 0);
    // With the unknown reference gone, the next expansion reaches the summary, which still reports
    // the counts gathered before the error.
    f.marsgram.line(2).clear();
    EXPECT_TRUE(f.expand());
    EXPECT_TRUE(
        looksLike(f.image(), screenRows(17, 18),
                  {
                      "                 1  NMAT or ARL texts successfully replaced",
                      "          2  places in the text are known to need additional editing",
                  }));
}

TEST(NumberedTexts, SummaryAnswers) {
    struct Case {
        std::string key;
        int inputValid, escapePressed;
    };
    // Only E, in either case, leaves inputValid at 0 and so asks for another edit; an unrelated
    // key such as X counts as going on, and Esc also sets escapePressed.
    const Case cases[] = {
        {"<Enter>", 1, 0}, {"E", 0, 0}, {"e", 0, 0}, {"<Esc>", 1, 1}, {"X", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        NumberedFixture f;
        setLines(f.marsgram, {"ARL 2"});
        replaceAll(f, "<Enter>" + c.key);
        EXPECT_EQ(f.state.inputValid, c.inputValid);
        EXPECT_EQ(f.state.escapePressed, c.escapePressed);
        EXPECT_EQ(f.numbered.replacedCount(), 0);
        EXPECT_EQ(f.numbered.placesToEdit(), 0);
        const ScreenImage* shown = f.screenWith("successfully replaced");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(textRow(*shown, 18),
                  rowWith({{10, "No places in the text are known to need additional editing"}}));
        EXPECT_EQ(textRow(*shown, 2).substr(0, 37), " 1>  COMING HOME AS SOON AS POSSIBLE.");
    }
}

TEST(NumberedTexts, NoReferenceNoSummary) {
    NumberedFixture f;
    setLines(f.marsgram, {"HELLO MOM"});
    EXPECT_FALSE(f.expand());
    EXPECT_EQ(f.state.inputValid, 1);
    EXPECT_TRUE(f.headless.screensAtKeyWaits().empty());
}

} // namespace
} // namespace brevane::testing
