/*
 * Queries the loaded terminfo entry for the capabilities the screen writer needs and gathers the
 * answers in one TerminalStrings. stringsOfEntry hands the same struct to four helpers in turn,
 * then reads the remaining strings itself. The lookups ask the terminal curses holds as current,
 * so setupterm must have succeeded first. A missing string arrives empty, and the colour mode and
 * line drawing are decided by that emptiness.
 */
#include "terminal_strings.h"

#include "terminal_type.h"

namespace brevane {

namespace {

bool flag(const char* name) {
    return terminfoFlag(name);
}

// Needs the colour strings and blueFirstColours already settled. An entry without "colors" gives
// -1, which falls under the limit of 8. With 256 colours, setaf and setab give SixteenColours,
// while setf and setb give EightColours.
ColourMode colourModeOf(const TerminalStrings& strings, bool noColour) {
    const int colours = terminfoNumber("colors");
    if (noColour || colours < 8 || strings.foreground.empty() || strings.background.empty())
        return ColourMode::Monochrome;
    return colours >= 16 && !strings.blueFirstColours ? ColourMode::SixteenColours
                                                      : ColourMode::EightColours;
}

// The two strings are replaced as a pair: an entry with setaf but no setab loses both to setf and
// setb, so one numbering holds for foreground and background. If the older pair is missing too,
// the flag is still set, but the empty strings make the screen monochrome.
void readColours(TerminalStrings& strings, bool noColour) {
    strings.foreground = terminfoString("setaf");
    strings.background = terminfoString("setab");
    if (strings.foreground.empty() || strings.background.empty()) {
        strings.foreground = terminfoString("setf");
        strings.background = terminfoString("setb");
        strings.blueFirstColours = true;
    }
    strings.colourMode = colourModeOf(strings, noColour);
}

void readMoves(TerminalStrings& strings) {
    strings.cursorAddress = terminfoString("cup");
    strings.columnAddress = terminfoString("hpa");
    strings.cursorDown = terminfoString("cud1");
    strings.cursorRight = terminfoString("cuf");
    strings.cursorLeft = terminfoString("cub1");
    strings.cursorLeftBy = terminfoString("cub");
    strings.carriageReturn = terminfoString("cr");
    strings.movesInAttributes = flag("msgr");
    strings.cursorInvisible = terminfoString("civis");
    strings.cursorNormal = terminfoString("cnorm");
}

void readAttributes(TerminalStrings& strings) {
    strings.normal = terminfoString("sgr0");
    strings.bold = terminfoString("bold");
    strings.blink = terminfoString("blink");
    strings.reverse = terminfoString("rev");
    strings.lineDrawingOn = terminfoString("smacs");
    strings.lineDrawingOff = terminfoString("rmacs");
    strings.lineDrawingEnable = terminfoString("enacs");
}

void readMargins(TerminalStrings& strings) {
    strings.autoMargins = flag("am");
    strings.wrapsLate = flag("xenl");
    strings.autoMarginsOff = terminfoString("rmam");
    strings.autoMarginsOn = terminfoString("smam");
    // Stored ready to send: where ich1 is missing, ich is filled in with a count of 1. With
    // neither, withParameters passes the empty string through, so empty still means that the
    // terminal lacks it.
    strings.insertCharacter = terminfoString("ich1");
    if (strings.insertCharacter.empty())
        strings.insertCharacter = withParameters(terminfoString("ich"), 1);
    strings.insertOn = terminfoString("smir");
    strings.insertOff = terminfoString("rmir");
}

} // namespace

TerminalStrings stringsOfEntry(bool utf8, bool noColour,
                               const std::function<bool(char32_t)>& oneColumn) {
    TerminalStrings strings;
    readMoves(strings);
    readAttributes(strings);
    readMargins(strings);
    readColours(strings, noColour);
    strings.clearScreen = terminfoString("clear");
    strings.eraseCharacters = terminfoString("ech");
    strings.erasesInColour = flag("bce");
    strings.scrollRegion = terminfoString("csr");
    strings.scrollForward = terminfoString("ind");
    strings.scrollReverse = terminfoString("ri");
    strings.deleteLine = terminfoString("dl1");
    strings.deleteLines = terminfoString("dl");
    strings.insertLine = terminfoString("il1");
    strings.insertLines = terminfoString("il");
    strings.fullScreenOn = terminfoString("smcup");
    strings.fullScreenOff = terminfoString("rmcup");
    strings.keypadOn = terminfoString("smkx");
    strings.keypadOff = terminfoString("rmkx");
    strings.bell = terminfoString("bel");
    // Without the strings that select it, the line-drawing set cannot be used.
    const std::string lineDrawingSet =
        strings.lineDrawingOn.empty() || strings.lineDrawingOff.empty() ? ""
                                                                        : terminfoString("acsc");
    // The set is empty both when acsc is missing and when smacs or rmacs is, so glyphTable sees
    // one case for a terminal without line drawing.
    strings.glyphs = glyphTable(utf8, lineDrawingSet, oneColumn);
    return strings;
}

} // namespace brevane
