// A small program for checking the real terminal by eye and from the
// end-to-end script: it shows frames, every code page 437 character and
// the PC colours, and writes each key it reads to a log file as
// "code scan". Keys: P pauses two seconds, B beeps, T plays a tune, Q ends.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/terminal/terminal_platform.h"

namespace {

using brevane::Key;
using brevane::ScreenImage;

// The check prints nothing.
class NoPrinter final : public brevane::PrinterPort {
  public:
    bool send(const std::string&) override { return false; }
    bool endJob() override { return false; }
    std::string destination() const override { return "none"; }
};

// Row and column count from 1, the cells from 0. Text that runs past the last column is cut there,
// but the row and the starting column are not checked, so callers must keep them on the screen.
void put(ScreenImage& image, int row, int column, const std::string& text, int attribute) {
    // Unsigned, so the codes from 128 up stay 128 to 255 and are not sign-extended to negative
    // numbers.
    for (unsigned char character : text) {
        if (column > brevane::ScreenColumns) break;
        image.cells[row - 1][column - 1] = {character, static_cast<std::uint8_t>(attribute)};
        ++column;
    }
}

void drawFrame(ScreenImage& image) {
    const std::string edge(28, '\xCD');
    put(image, 3, 3, "\x11" + edge + "\xBB", 0x1F);
    put(image, 4, 3, "\xBA Frame style 5 \xDA\xC4\xC2\xC4\xBF \xB0\xB1\xB2\xDB    \xBA", 0x1F);
    put(image, 5, 3, "\xC8" + edge + "\xBC", 0x1F);
}

void drawColours(ScreenImage& image) {
    for (int colour = 0; colour < 16; ++colour) {
        // Only the last digit labels a foreground, so each label stays two characters wide in its
        // three-column step: colour 12 shows as F2 at column 39.
        const std::string digit = std::to_string(colour % 10), number = std::to_string(colour);
        put(image, 7, 3 + colour * 3, "F" + digit, colour);
        // Backgrounds stop at 7, whose attribute is 7 * 16 + 15 = 0x7F. Colour 8 would give 0x8F
        // and set the top bit, which means blinking, as in the 0x8E sample below.
        if (colour < 8) put(image, 8, 3 + colour * 3, "B" + number, colour * 16 + 15);
    }
    put(image, 9, 3, "Bar 112", 0x70);
    put(image, 9, 12, "Bright 15 on 1", 0x1F);
    put(image, 9, 28, "Blinking 14", 0x8E);
}

// Four rows of 64 codes: code 200 lands on row 12 + 3 = 15, column 3 + 8 = 11.
void drawCharacters(ScreenImage& image) {
    for (int code = 0; code < 256; ++code)
        put(image, 12 + code / 64, 3 + code % 64, std::string(1, static_cast<char>(code)), 7);
}

void showKey(ScreenImage& image, const Key& key, int count) {
    std::string text = "Key " + std::to_string(count) + ": code " + std::to_string(key.code) +
                       " scan " + std::to_string(key.scan);
    // Padding to a fixed width wipes what a longer line, or the word Ready, left behind.
    text.resize(40, ' ');
    put(image, 17, 3, text, 7);
    image.cursorRow = 17;
    image.cursorColumn = 3 + 40;
}

} // namespace

// Ends with 0 after Q, 1 when an exception stopped the check, and 2 for a wrong call or a log that
// cannot be opened.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s key-log-file\n", argv[0]);
        return 2;
    }
    std::FILE* log = std::fopen(argv[1], "w");
    if (log == nullptr) return 2;
    try {
        // Declared before the terminal that is given it, so it is destroyed after it.
        NoPrinter printer;
        brevane::TerminalPlatform terminal(printer);
        brevane::Platform platform = terminal.platform();
        ScreenImage image;
        put(image, 1, 1, " Brevane terminal check: P pause, B beep, T tune, Q quit ", 0x70);
        drawFrame(image);
        drawColours(image);
        drawCharacters(image);
        put(image, 17, 3, "Ready", 7);
        for (int count = 1;; ++count) {
            // Drawn before the wait, so each key's text appears on the next pass. Q leaves the
            // loop first and is seen only in the log.
            platform.display.show(image);
            const Key key = platform.keyboard.readKey();
            std::fprintf(log, "%d %d\n", key.code, key.scan);
            // Flushed for each key, so a script can follow the log while the check still runs.
            std::fflush(log);
            showKey(image, key, count);
            if (key == brevane::keys::ascii('Q')) break;
            if (key == brevane::keys::ascii('B')) platform.speaker.beep();
            if (key == brevane::keys::ascii('T')) platform.speaker.playTune({{440, 0.3, 0.05}});
            if (key == brevane::keys::ascii('P')) {
                put(image, 18, 3, "Pausing...", 7);
                // Shown here because the loop's own show comes only after the pause.
                platform.display.show(image);
                platform.clock.pause(2);
                put(image, 18, 3, "          ", 7);
            }
        }
        terminal.restore();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "terminal check: %s\n", error.what());
        return 1;
    }
    std::fclose(log);
    return 0;
}
