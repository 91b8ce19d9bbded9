/*
 * Turns the column from nextPrintZone into a cursor move, 0 meaning a new row.
 */
#include "print_zone.h"

#include "setup_rules.h"

namespace brevane {

void advanceToPrintZone(Console& out) {
    int column = nextPrintZone(out.cursorColumn());
    if (column == 0)
        out.newLine();
    else
        out.tab(column);
}

} // namespace brevane
