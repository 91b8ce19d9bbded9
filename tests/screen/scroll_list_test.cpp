/*
 * Replays sequences of moves on a fresh ListView for each case and compares the current and top
 * rows once the last move is done, not between moves.
 */
#include "screen/scroll_list.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

using Move = ListView::Move;

// The bar and the first row shown after the moves, on lists of every shape.
TEST(ListView, MovesStayInsideTheList) {
    // With a page of 20, top stops at count - 20: two PageDowns on 45 rows bring current to 40 but
    // top only to 25.
    const struct {
        std::size_t count;
        std::vector<Move> moves;
        std::size_t current, top;
    } cases[] = {
        {0, {Move::Down, Move::End, Move::PageDown, Move::Up}, 0, 0},
        {3, {Move::PageDown}, 2, 0},
        {3, {Move::Up}, 0, 0},
        {3, {Move::End, Move::Down}, 2, 0},
        {45, {Move::PageDown, Move::PageDown}, 40, 25},
        {45, {Move::End}, 44, 25},
        {45, {Move::End, Move::PageUp}, 24, 5},
        {45, {Move::End, Move::PageUp, Move::PageUp, Move::PageUp}, 0, 0},
        {45, {Move::Down, Move::PageDown}, 21, 20},
        {45, {Move::End, Move::Home}, 0, 0},
        {21, {Move::End, Move::Up, Move::Up}, 18, 1},
    };
    // Counts from 0 and tells a failure's case, since the rows have no names.
    int index = 0;
    for (const auto& c : cases) {
        ListView view{c.count, 20, 0, 0};
        for (Move step : c.moves)
            view.move(step);
        EXPECT_EQ(view.current, c.current) << "case " << index;
        EXPECT_EQ(view.top, c.top) << "case " << index;
        ++index;
    }
}

} // namespace
} // namespace brevane
