// The screen writer with the strings a terminfo entry may give (its
// line-drawing set and its attribute strings, which the writer takes apart
// to join them), at any size, showing any screens one after another.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/terminal/screen_writer.h"

namespace {

// Cuts one string off the front of the input and takes the newline after it away too: "ab\ncd"
// yields "ab" and leaves "cd". Without a newline, the whole rest is taken, and later calls yield
// empty strings.
std::string_view takeString(std::string_view& input) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view taken = input.substr(0, end);
    input.remove_prefix(std::min(input.size(), end + 1));
    return taken;
}

// The order of the takes is the input's layout: three lines, one flag byte, then the glyph line.
// Moving one changes what every saved input means.
brevane::TerminalStrings stringsFrom(std::string_view& input) {
    brevane::TerminalStrings strings;
    strings.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
    strings.columnAddress = "\x1b[%i%p1%dG";
    strings.cursorDown = "\n";
    strings.eraseCharacters = "\x1b[%p1%dX";
    strings.clearScreen = "\x1b[H\x1b[2J";
    strings.foreground = "\x1b[3%p1%dm";
    strings.background = "\x1b[4%p1%dm";
    strings.scrollRegion = "\x1b[%i%p1%d;%p2%dr";
    strings.scrollForward = "\n";
    strings.scrollReverse = "\x1bM";
    strings.normal = takeString(input);
    strings.bold = takeString(input);
    strings.reverse = takeString(input);
    strings.lineDrawingOn = "\x1b(0";
    strings.lineDrawingOff = "\x1b(B";
    const std::uint8_t flags = input.empty() ? 0 : static_cast<std::uint8_t>(input.front());
    if (!input.empty()) input.remove_prefix(1);
    strings.erasesInColour = (flags & 1) != 0;
    strings.autoMargins = (flags & 2) != 0;
    strings.insertCharacter = (flags & 4) != 0 ? "\x1b[@" : "";
    // The shift keeps the higher bits, so bit 5, which also goes to the glyph table, counts here
    // too: flags 32 gives 4 % 3 = 1.
    strings.colourMode = static_cast<brevane::ColourMode>((flags >> 3) % 3);
    strings.glyphs =
        brevane::glyphTable((flags & 32) != 0, takeString(input), [](char32_t) { return true; });
    return strings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const brevane::TerminalStrings strings = stringsFrom(input);
    // The byte is looked at but not removed, so it is also the first cell's byte. Rows run from 1
    // to 40.
    const int rows = input.empty() ? 25 : 1 + static_cast<unsigned char>(input.front()) % 40;
    brevane::ScreenWriter writer(strings, {rows, 80}, [](std::string_view bytes) {
        return static_cast<long>(bytes.size());
    });
    writer.start();
    brevane::ScreenImage image;
    // Each piece of the rest changes cells from where the last ended.
    std::size_t cell = 0;
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        // Cells wrap at the image's 25 rows of 80: cell 85 is row 1, column 5, and cell 2000 is
        // the first again.
        auto& target = image.cells[(cell / 80) % 25][cell % 80];
        target = {static_cast<std::uint8_t>(input[i]), static_cast<std::uint8_t>(input[i + 1])};
        cell += 1 + static_cast<unsigned char>(input[i]) % 7;
        // Since i is even, this shows the image after the first pair and then after every 32nd
        // further pair, so many changes gather between two shows.
        if (i % 64 == 0) writer.show(image);
    }
    writer.show(image);
    writer.finish();
    return 0;
}
