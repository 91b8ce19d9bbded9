#include <gtest/gtest.h>

#include "platform/code_page_437.h"
#include "platform/terminal/line_drawing.h"
#include "platform/terminal/terminal_screen.h"

namespace brevane {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text;
}

TEST(SizeNotice, NamesBothSizesInWidth) {
    const struct {
        int columns, lines, width;
        const char* expected;
        bool leavable = false;
    } cases[] = {
        {60, 20, 60,
         "Brevane needs a terminal of 80 x 24;|this one is 60 x 20.|Please enlarge it.|"},
        {132, 10, 132,
         "Brevane needs a terminal of 80 x 24;|this one is 132 x 10.|Please enlarge it.|"},
        {20, 5, 20, "Brevane needs a|terminal of 80 x 24;|this one is 20 x 5.|Please enlarge it.|"},
        {60, 20, 60,
         "Brevane needs a terminal of 80 x 24;|this one is 60 x 20.|Please enlarge it.|"
         "Esc ends Brevane.|",
         true},
    };
    for (const auto& c : cases) {
        const auto notice = sizeNotice(c.columns, c.lines, c.width, c.leavable);
        EXPECT_EQ(joined(notice), c.expected) << c.columns << " x " << c.lines;
        for (const std::string& line : notice)
            EXPECT_LE(line.size(), std::min<std::size_t>(40, c.width)) << line;
    }
}

// Outside UTF-8 the frames are drawn in the terminal's line-drawing set:
// the corners, edges, tees and shades of the PC's frames become the
// set's nearest forms, double lines single.
TEST(LineDrawing, FramesAndShadesOfThePc) {
    const struct {
        int code;
        char letter;
    } cases[] = {{218, 'l'}, {191, 'k'}, {192, 'm'}, {217, 'j'}, {196, 'q'}, {179, 'x'}, {201, 'l'},
                 {187, 'k'}, {200, 'm'}, {188, 'j'}, {205, 'q'}, {186, 'x'}, {195, 't'}, {180, 'u'},
                 {194, 'w'}, {193, 'v'}, {197, 'n'}, {206, 'n'}, {176, 'a'}, {178, 'a'}, {219, '0'},
                 {17, ','},  {16, '+'},  {'A', 0},   {130, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(lineDrawingLetter(codePage437[c.code]), c.letter) << "code " << c.code;
}

// What is handed to curses for a code, in a UTF-8 locale and outside one.
TEST(LineDrawing, CharactersHandedToCurses) {
    const struct {
        int code;
        bool utf8, oneColumn;
        ShownCharacter shown;
    } cases[] = {
        {201, true, true, {U'╔', false}},
        {201, false, false, {U'l', true}},
        {205, false, false, {U'q', true}},
        {177, false, false, {U'a', true}},
        {17, false, false, {U',', true}},
        {'A', false, false, {U'A', false}},
        {130, false, false, {U'?', false}}, // é: no line-drawing form
        {130, true, true, {U'é', false}},
        {201, true, false, {U'+', false}}, // a UTF-8 terminal that draws it two columns wide
    };
    for (const auto& c : cases) {
        const ShownCharacter shown =
            shownCharacter(static_cast<std::uint8_t>(c.code), c.utf8, c.oneColumn);
        EXPECT_EQ(shown, c.shown) << "code " << c.code << (c.utf8 ? " in UTF-8" : " outside UTF-8");
    }
}

} // namespace
} // namespace brevane
