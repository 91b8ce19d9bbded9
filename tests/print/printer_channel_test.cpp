#include "print/printer_channel.h"

#include <functional>
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace brevane {
namespace {

using namespace std::string_literals;

struct ChannelCase {
    const char* name;
    int columnsBefore; // counted columns sent as 'x' before the step
    std::function<void(PrinterChannel&)> step;
    std::string expected; // the bytes of the step alone
    // Columns used since the last line end, counted from 0, while tab() numbers them from 1:
    // tab(40) leaves 39 used.
    int columnAfter;
};

// n must not be negative: the cast would make it a huge count and the string constructor would
// throw.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(PrinterChannel, ColumnRules) {
    const ChannelCase cases[] = {
        {"tab 40 after 30 columns", 30, [](auto& c) { c.tab(40); }, blanks(9), 39},
        {"tab 40 after 45 columns ends the line first", 45, [](auto& c) { c.tab(40); },
         "\r\n" + blanks(39), 39},
        {"tab to the column already reached sends nothing", 39, [](auto& c) { c.tab(40); }, "", 39},
        {"10 bytes after 75 columns start a new line", 75, [](auto& c) { c.send("0123456789"); },
         "\r\n0123456789", 10},
        {"a string that just fits ends the line by itself", 75, [](auto& c) { c.send("ABCDE"); },
         "ABCDE\r\n", 0},
        {"a string longer than a line is not moved, it wraps", 75,
         [](auto& c) { c.send(std::string(81, 'L')); }, "LLLLL\r\n" + std::string(76, 'L') + "",
         76},
        {"a line end resets the count", 12, [](auto& c) { c.lineEnd(); }, "\r\n", 0},
        {"a form feed counts and does not reset", 3, [](auto& c) { c.formFeed(); }, "\x0c", 4},
        {"a two-byte code counts two columns", 10,
         [](auto& c) {
             // Split in two because E is a hex digit and would otherwise be read as part of the \x
             // escape.
             c.sendCode(PrinterRole::ItalicsOn, "\x1b"
                                                "E");
         },
         "\x1b"
         "E",
         12},
        {"an empty code sends nothing", 79, [](auto& c) { c.sendCode(PrinterRole::Reset, ""); }, "",
         79},
        {"line feeds in a string count as columns", 0, [](auto& c) { c.send("\n\n\n"); }, "\n\n\n",
         3},
        {"a tab past the line's end goes round, not on forever", 10, [](auto& c) { c.tab(84); },
         "\r\n" + blanks(3), 3},
        {"a tab byte in a text goes to the next tab stop", 3, [](auto& c) { c.send("A\tB\tC"); },
         "A" + blanks(4) + "B" + blanks(7) + "C", 17},
        {"a tab byte on a tab stop goes to the next one", 8, [](auto& c) { c.send("\t"); },
         blanks(8), 16},
        {"a tab byte past the last tab stop ends the line", 73, [](auto& c) { c.send("\tX"); },
         "\r\nX", 1},
    };
    for (const ChannelCase& test : cases) {
        SCOPED_TRACE(test.name);
        HeadlessPlatform printer;
        PrinterChannel channel(printer);
        // Must stay below 80 columns: a full line would send its own "\r\n", which the comparison
        // below does not expect.
        channel.send(std::string(static_cast<std::size_t>(test.columnsBefore), 'x'));
        test.step(channel);
        channel.flush();
        const std::string before(static_cast<std::size_t>(test.columnsBefore), 'x');
        EXPECT_EQ(printer.printed(), before + test.expected);
        EXPECT_EQ(channel.column(), test.columnAfter);
    }
}

// A port that notes the codes it is told and the bytes it is sent.
struct CodeNotingPort : HeadlessPlatform {
    // The size is taken during the call, so it shows whether the code was announced before its
    // bytes arrived.
    void code(const CodePlace& place) override { told.push_back({place, printed().size()}); }
    // Each code with the number of bytes the port had before it.
    std::vector<std::pair<CodePlace, std::size_t>> told;
};

// The port learns each code's role and where its bytes stand in the next
// bytes it gets, a code without bytes too; the bytes are the code
// printer's, unchanged.
TEST(PrinterChannel, TellsCodesByRole) {
    using R = PrinterRole;
    CodeNotingPort port;
    PrinterChannel channel(port);
    channel.send("AB");
    channel.sendCode(R::ItalicsOn, "V");
    channel.send(std::string(76, 'x'));
    channel.sendCode(R::UnderlineOn, "\x1b-1"); // does not fit: a new line first
    channel.sendCode(R::LetterQualityOn, "");
    channel.finishPage();
    channel.sendCode(R::GetSheet, ""); // nothing sent after it
    channel.flush();
    channel.sendFinalCode(R::Reset, "\x1b@");
    EXPECT_EQ(port.printed(), "ABV" + std::string(76, 'x') + "\r\n\x1b-1\x1b@");
    // Each place is an offset into the next bytes sent, then a length. "AB", "V" and 76 x fill 79
    // columns; the three-byte code would need 82, so "\r\n" goes first and the code stands at 81.
    // The finished page is 84 bytes, after which offsets start at 0 again.
    const std::vector<std::pair<CodePlace, std::size_t>> expected = {
        {{R::ItalicsOn, 2, 1}, 0}, {{R::UnderlineOn, 81, 3}, 0}, {{R::LetterQualityOn, 84, 0}, 0},
        {{R::GetSheet, 0, 0}, 84}, {{R::Reset, 0, 2}, 84},
    };
    EXPECT_EQ(port.told, expected);
}

TEST(PrinterChannel, EveryByteGoesOutAsIs) {
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    HeadlessPlatform printer;
    PrinterChannel channel(printer);
    // Two pieces of 40 fill a line exactly, so no code is moved whole to a new line. The 256 bytes
    // give three line ends and 16 bytes left over. Tab and line feed bytes pass unchanged here,
    // whereas send() expands a tab.
    for (std::size_t at = 0; at < every.size(); at += 40)
        channel.sendCode(PrinterRole::Reset, every.substr(at, 40));
    channel.flush();
    std::string expected;
    for (std::size_t at = 0; at < every.size(); at += 80)
        expected += every.substr(at, 80) + (at + 80 <= every.size() ? "\r\n" : "");
    EXPECT_EQ(printer.printed(), expected);
}

TEST(PrinterChannel, FaultStopsTheJobOnly) {
    HeadlessPlatform printer;
    PrinterChannel channel(printer);
    printer.setPrinterFailsAfter(4);
    channel.send("FIRST PAGE");
    EXPECT_FALSE(channel.flush());
    EXPECT_TRUE(channel.faulted());
    channel.send("MORE");
    channel.flush();
    EXPECT_EQ(printer.printed(), "FIRS");
    // Ending the job reports the fault and also clears it, so the next job prints.
    EXPECT_FALSE(channel.endJob());
    EXPECT_FALSE(channel.faulted());

    channel.send("AGAIN");
    EXPECT_TRUE(channel.endJob());
    EXPECT_EQ(printer.printed(), "FIRSAGAIN");
}

TEST(PrinterChannel, FailedJobAtItsEnd) {
    HeadlessPlatform printer;
    PrinterChannel channel(printer);
    printer.setJobsFail(true);
    channel.send("PAGE");
    // The port took the bytes, so the failure shows only when the job ends.
    EXPECT_TRUE(channel.flush());
    EXPECT_FALSE(channel.endJob());
}

// A printer queue that takes the bytes but fails to print the page.
struct PageRefusingPort : PrinterPort {
    bool send(const std::string& bytes) override {
        received += bytes;
        return true;
    }
    bool endPage() override { return false; }
    void sendIgnoringFaults(const std::string& bytes) override { received += bytes; }
    // Succeeds on purpose: the false from the channel's endJob can then come only from the page
    // failure it remembered.
    bool endJob() override { return true; }
    std::string destination() const override { return "|lp"; }
    std::string received;
};

TEST(PrinterChannel, FailedPageFailsTheJob) {
    PageRefusingPort port;
    PrinterChannel channel(port);
    channel.send("PAGE ONE");
    EXPECT_FALSE(channel.finishPage());
    channel.send("PAGE TWO");
    EXPECT_FALSE(channel.endJob());
    // The second page never reaches the port, although its send would have accepted it.
    EXPECT_EQ(port.received, "PAGE ONE");
}

} // namespace
} // namespace brevane
