#include "paper/paper_printer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "print/epson_codes.h"
#include "print/printer_definition.h"
#include "support/code_printer.h"

namespace brevane {
namespace {

using namespace std::string_literals;

// The pages of a job whose codes are found as the definition's printer
// finds them.
std::vector<PrintedPage> printed(const PrinterDefinition& definition, const std::string& bytes) {
    return testing::codePrinterPages(definition, bytes);
}

constexpr Face Normal{};
constexpr Face Italics{.italics = true};
constexpr Face Wide{.doubleWidth = true};
constexpr Face Underlined{.underline = true};
constexpr Face Tall{.doubleHeight = true};
constexpr Face LetterQuality{.letterQuality = true};

struct ExpectedCell {
    int column;
    char32_t character;
    Face face;
};

struct FaceCase {
    const char* name;
    std::string bytes;
    std::vector<ExpectedCell> cells; // on line 1 of the only page
    std::u32string text;
};

// Cells print where the printer's head would be: a code's bytes take no
// column, a double-width character takes two.
TEST(PaperPrinter, CodesByRole) {
    const FaceCase cases[] = {
        {"italics on and off",
         "\x1b"
         "4AB\x1b"
         "5C",
         {{1, U'A', Italics}, {2, U'B', Italics}, {3, U'C', Normal}},
         U"ABC"},
        {"double width takes two columns",
         "\x1bW1AB\x1bW0C",
         {{1, U'A', Wide},
          {2, PrintedCell::Covered, Wide},
          {3, U'B', Wide},
          {4, PrintedCell::Covered, Wide},
          {5, U'C', Normal}},
         U"ABC"},
        {"underline covers blanks too",
         "\x1b-1A B\x1b-0 C",
         {{1, U'A', Underlined}, {2, U' ', Underlined}, {3, U'B', Underlined}, {4, U' ', Normal}},
         U"A B C"},
        {"double height keeps one column",
         "\x1bw1A\x1bw0B",
         {{1, U'A', Tall}, {2, U'B', Normal}},
         U"AB"},
        {"letter quality",
         "\x1bx1"
         "A\x1bx0"
         "B",
         {{1, U'A', LetterQuality}, {2, U'B', Normal}},
         U"AB"},
        {"reset ends every mode",
         "\x1bx1\x1b"
         "4\x1bW1\x1b-1\x1bw1"
         "A\x1b@B",
         {{1, U'A', {true, true, true, true, true}}, {3, U'B', Normal}},
         U"AB"},
    };
    for (const FaceCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto pages = printed(testing::epsonCodes(), test.bytes);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].text(1), test.text);
        for (const ExpectedCell& expected : test.cells) {
            SCOPED_TRACE(expected.column);
            EXPECT_EQ(pages[0].cell(1, expected.column),
                      (PrintedCell{expected.character, expected.face}));
        }
    }
}

// A page's lines up to its last printed one, each ended by a line end.
std::u32string pageText(const PrintedPage& page) {
    int last = PrintedPage::LineCount;
    while (last > 0 && page.width(last) == 0)
        --last;
    std::u32string text;
    for (int line = 1; line <= last; ++line)
        text += page.text(line) + U"\n";
    return text;
}

TEST(PaperPrinter, LinesAndPages) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::u32string> pages;
    };
    const std::string fullPage = "A" + std::string(65, '\n') + "Z";
    const std::u32string fullText = U"A" + std::u32string(65, U'\n') + U" Z\n";
    const Case cases[] = {
        {"CR LF starts the next line", "AB\r\nC", {U"AB\nC\n"}},
        {"LF alone keeps the column", "AB\nC", {U"AB\n  C\n"}},
        {"CR without LF prints over the line", "ABCD\rX Y", {U"XBYD\n"}},
        {"a form feed starts a page at column 1", "AB\x0c C", {U"AB\n", U" C\n"}},
        {"two form feeds leave a blank page",
         "A\x0c\x0c"
         "B",
         {U"A\n", U"", U"B\n"}},
        {"a form feed at the end adds no page", "A\x0c", {U"A\n"}},
        {"the 66th line is on the page", fullPage, {fullText}},
        {"the 67th line starts a new page", fullPage + "\nB", {fullText, U"  B\n"}},
        {"column 81 goes to the next line",
         std::string(80, 'x') + "YZ",
         {std::u32string(80, U'x') + U"\nYZ\n"}},
        {"a wide letter that does not fit wraps",
         std::string(79, 'x') + "\x1bW1W",
         {std::u32string(79, U'x') + U"\nW\n"}},
        {"nothing printed is no page", "\x1b@\r", {}},
        {"sheet feeder: get, print, get, print, eject",
         "\x1b\x19"
         "1A\r\n\x1b\x19"
         "1B\x1b\x19R",
         {U"A\n", U"B\n"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::u32string> pages;
        for (const PrintedPage& page : printed(testing::epsonCodes(), test.bytes))
            pages.push_back(pageText(page));
        EXPECT_EQ(pages, test.pages);
    }
}

// Bytes that are no code: printable ones as themselves, 128-255 as the
// PC's characters, other control bytes in no place at all.
TEST(PaperPrinter, BytesOutsideCodes) {
    struct Case {
        const char* name;
        PrinterDefinition definition;
        std::string bytes;
        std::u32string text;
    };
    PrinterDefinition pcl; // another printer language, codes sharing a prefix
    pcl.italicsOn = "\x1b(s1S";
    pcl.italicsOff = "\x1b(s0S";
    pcl.underlineOn = "\x1b&d0D";
    pcl.underlineOff = "\x1b&d@";
    pcl.resetPrinter = "\x1b"
                       "E";
    const Case cases[] = {
        {"control bytes take no place", testing::epsonCodes(),
         "A\x01\x09\x1b\x7f"
         "B\0C"s,
         U"ABC"},
        {"128-255 as code page 437", testing::epsonCodes(), "\x82\xcd\xe1\xff", U"é═ß\u00a0"},
        {"an empty definition has no codes", PrinterDefinition{},
         "\x1b"
         "4A\x1b@",
         U"4A@"},
        {"PCL codes by their roles", pcl,
         "\x1b(s1SA\x1b(s0SB\x1b&d0DC\x1b&d@\x1b"
         "ED",
         U"ABCD"},
        {"half a code prints as bytes", pcl, "A\x1b(s1", U"A(s1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto pages = printed(test.definition, test.bytes);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].text(1), test.text);
    }
}

// The one page the bytes print with the codes at those places.
PrintedPage onlyPage(const std::string& bytes, const std::vector<CodePlace>& codes) {
    PaperPrinter printer;
    printer.feed(bytes, codes);
    printer.endJob();
    std::vector<PrintedPage> pages = printer.takePages();
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? PrintedPage() : pages[0];
}

std::vector<Face> facesOfLineOne(const PrintedPage& page, std::size_t columns) {
    std::vector<Face> faces;
    for (std::size_t column = 1; column <= columns; ++column)
        faces.push_back(page.cell(1, static_cast<int>(column)).face);
    return faces;
}

// The codes are where the channel says they are, whatever their bytes:
// bytes inside a code take no place even when they are letters, the same
// letters outside one print, a code with no bytes still acts, and places
// that overlap or pass the end are held to the bytes.
TEST(PaperPrinter, CodesTakenByPlace) {
    using R = PrinterRole;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<CodePlace> codes;
        std::u32string text;
        std::vector<Face> faces; // of the cells in columns 1, 2, ...
    };
    const Case cases[] = {
        {"a letter code and the same letter in text",
         "NAVVYv",
         {{R::HorEnlargedOn, 3, 1}, {R::HorEnlargedOff, 5, 1}},
         U"NAVY",
         {Normal, Normal, Normal, Wide, Wide}},
        {"codes without bytes",
         "AB",
         {{R::ItalicsOn, 1, 0}, {R::UnderlineOn, 2, 0}},
         U"AB",
         {Normal, Italics}},
        {"places out of order or past the end",
         "ABC",
         {{R::ItalicsOn, 2, 5}, {R::UnderlineOn, 1, 1}, {R::ItalicsOff, 9, 1}},
         U"AB",
         {Normal, Normal}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PrintedPage page = onlyPage(test.bytes, test.codes);
        EXPECT_EQ(page.text(1), test.text);
        EXPECT_EQ(facesOfLineOne(page, test.faces.size()), test.faces);
    }
}

// A definition may give two roles the same bytes: each code is told by
// its own role, so the same bytes mean italics at one place and underline
// at the next, letter quality off here and reset there.
TEST(PaperPrinter, SharedBytesKeepRoles) {
    using R = PrinterRole;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<CodePlace> codes;
        std::vector<Face> faces; // of the cells in columns 1, 2, ...
    };
    const Case cases[] = {
        {"italics, then underline",
         "A\x1b"
         "4B\x1b"
         "4C",
         {{R::ItalicsOn, 1, 2}, {R::UnderlineOn, 4, 2}},
         {Normal, Italics, {.italics = true, .underline = true}}},
        {"letter quality off, then reset",
         "\x1bx1\x1b"
         "4A\x1b@B\x1b@C",
         {{R::LetterQualityOn, 0, 3},
          {R::ItalicsOn, 3, 2},
          {R::LetterQualityOff, 6, 2},
          {R::Reset, 9, 2}},
         {{.letterQuality = true, .italics = true}, Italics, Normal}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(facesOfLineOne(onlyPage(test.bytes, test.codes), test.faces.size()), test.faces);
    }
}

TEST(PaperPrinter, OverprintKeepsWideWhole) {
    // A letter printed over half of a double-width one leaves no half.
    const auto pages = printed(testing::epsonCodes(), "\x1bW1"
                                                      "AB\x1bW0\rx");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].text(1), U"x B");
    EXPECT_EQ(pages[0].cell(1, 3), (PrintedCell{U'B', Wide}));
}

} // namespace
} // namespace brevane
