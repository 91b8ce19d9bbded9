/*
 * Checks the helper that compares output with stored golden files: the text describing the first
 * difference, and the rule for when a golden file may be written. An empty description means that
 * the bytes are equal. The last test switches an environment variable of the whole process, so it
 * has to put back what it found.
 */
#include "support/golden_bytes.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace brevane::testing {
namespace {

using namespace std::string_literals;

// Each report names the offset and both bytes, or the end where one of
// the two stops short.
TEST(GoldenBytes, ReportsFirstDifference) {
    struct Case {
        const char* name;
        std::string expected, actual, report;
    };
    // In the first case the literal is split because E is a hex digit and would otherwise be read
    // as part of the escape before it.
    const Case cases[] = {
        {"first byte", "\x1b@",
         "\x1b"
         "E",
         "offset 1: expected 0x40, got 0x45"},
        {"shorter", "AB\0C"s, "AB", "offset 2: expected 0x00, got the end"},
        {"longer", "AB", "AB\x0c", "offset 2: expected the end, got 0x0C"},
        {"high byte", "\xC4", "\xCD", "offset 0: expected 0xC4, got 0xCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string report = describeByteDifference(c.expected, c.actual);
        EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
    EXPECT_EQ(describeByteDifference("\x1b@AB\r\n"s + '\0', "\x1b@AB\r\n"s + '\0'), "");
}

TEST(GoldenBytes, ShowsTheBytesAround) {
    std::string report = describeByteDifference("\x1b@ABCDEFGHIJ\r\n", "\x1b@ABCDEFGXIJ\r\n");
    // H is at offset 9, and the dump starts eight bytes before it at offset 1, so the leading 1B
    // is not shown. The brackets mark the byte that differs.
    EXPECT_EQ(report, "first difference at offset 9: expected 0x48, got 0x58 "
                      "(expected 14 bytes, got 14)\n"
                      "  expected:  40  41  42  43  44  45  46  47 [48] 49  4A  0D  0A \n"
                      "  actual:    40  41  42  43  44  45  46  47 [58] 49  4A  0D  0A ");
}

// Without the variable a missing file fails; with it the file is written
// and then compared like any other.
TEST(GoldenBytes, WritesFileOnlyWhenAsked) {
    const char* outside = std::getenv("BREVANE_UPDATE_GOLDEN");
    // Copied at once, because changing the variable may invalidate the text that getenv pointed
    // to.
    const std::string kept = outside != nullptr ? outside : "";
    TempDirectory golden;
    const std::string bytes = "\x1b@PAGE\x0c"s + '\0';
    ::unsetenv("BREVANE_UPDATE_GOLDEN");
    EXPECT_FALSE(bytesMatchGolden(golden.path(), "print/page.bin", bytes));

    ::setenv("BREVANE_UPDATE_GOLDEN", "1", 1);
    EXPECT_TRUE(bytesMatchGolden(golden.path(), "print/page.bin", bytes));
    ::unsetenv("BREVANE_UPDATE_GOLDEN");
    EXPECT_EQ(readBytes(golden / "print/page.bin"), bytes);
    EXPECT_TRUE(bytesMatchGolden(golden.path(), "print/page.bin", bytes));
    // This literal lacks the final NUL, so a single missing byte at the end must fail.
    EXPECT_FALSE(bytesMatchGolden(golden.path(), "print/page.bin", "\x1b@PAGE\x0c"));
    if (outside != nullptr) ::setenv("BREVANE_UPDATE_GOLDEN", kept.c_str(), 1);
}

} // namespace
} // namespace brevane::testing
