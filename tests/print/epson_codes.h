#pragma once
#include "print/printer_definition.h"

namespace brevane::testing {

// The control codes of an Epson-style printer, a two-byte code for each
// print mode and for the sheet feeder. A test sets the line counts itself
// and changes the codes whose bytes it is about.
inline PrinterDefinition epsonCodes() {
    PrinterDefinition d;
    d.letterQualityOn = "\x1bx1";
    d.letterQualityOff = "\x1bx0";
    d.italicsOn = "\x1b"
                  "4";
    d.italicsOff = "\x1b"
                   "5";
    d.horEnlargedOn = "\x1bW1";
    d.horEnlargedOff = "\x1bW0";
    d.underlineOn = "\x1b-1";
    d.underlineOff = "\x1b-0";
    d.vertEnlargedOn = "\x1bw1";
    d.vertEnlargedOff = "\x1bw0";
    d.sheetFeedGetSheet = "\x1b\x19"
                          "1";
    d.sheetFeedEjectSheet = "\x1b\x19R";
    d.resetPrinter = "\x1b@";
    return d;
}

} // namespace brevane::testing
